// A profile export as it arrives from another device.
#include "data/ExportPorfileEnvelope.h"
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    tg::fuzz::CheckRecord<tg::ExportPorfileEnvelope>({reinterpret_cast<const char*>(data), size});
    return 0;
}
