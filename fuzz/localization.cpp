// The localization table: the key list, a NUL, then one language's texts.
#include "fuzz/FuzzChecks.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    const std::string_view keys = text.substr(0, split);
    const std::string texts(split == std::string_view::npos ? std::string_view{} : text.substr(split + 1));
    tg::LocalizationContent::Load(keys, {{"en", texts}, {"ar", texts}});
    tg::LocalizationTable::Languages(); // parses the languages
    return 0;
}
