// An end-to-end script file.
#include "app/ExitError.h"
#include "app/Script.h"
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

// Any byte string may be parsed: a rejected script throws ExitError, which is a normal end;
// another exception would escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    try {
        tg::Script::Parse({reinterpret_cast<const char*>(data), size}, "fuzz.script");
    } catch (const tg::ExitError&) {
    }
    return 0;
}
