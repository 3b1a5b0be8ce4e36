// The remote list of promotion banners.
#include "fuzz/FuzzChecks.h"
#include "platform/core/Format.h"
#include "shell/home/TovrikBanners.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    for (const auto& [code, address] : tg::TovrikBanners::Parse(list)) {
        const std::string entry = code + "|" + address;
        // The entry is put together again as "code|address" and must occur in the input letter for
        // letter, so the parser may drop entries but not alter or invent them.
        tg::fuzz::Require(list.find(entry) != std::string_view::npos, "an entry that is not in the list");
        // Entries are separated by ';', so "a|b;c|d" may not yield an address "b;c|d".
        tg::fuzz::Require(entry.find(';') == std::string::npos, "an entry across a separator");
        tg::fuzz::Require(tg::Format::Trim(entry) == entry, "an entry with white space around it");
    }
    return 0;
}
