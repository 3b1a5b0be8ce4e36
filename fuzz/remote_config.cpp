// The remote-configuration file of the data folder.
#include "fuzz/FuzzChecks.h"
#include "platform/services/RemoteConfigService.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so
    // the next line drops it along with arrays and plain values.
    const auto json = tg::Json::Value::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (!json.is_object()) return 0;
    const auto texts = tg::RemoteConfigService::ToTexts(json, "Fuzz");
    // Checked one way only: ToTexts may leave keys out but not add any.
    for (const auto& [key, text] : texts) tg::fuzz::Require(json.contains(key), "a value under a key that is not there");
    return 0;
}
