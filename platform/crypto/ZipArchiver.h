#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tg {

// ZIP archives held in memory (libzip), deflated at the default level.
class ZipArchiver {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Entries = std::vector<std::pair<std::string, Bytes>>; // in archive order

    // What an archive may unpack to at most, all entries together.
    static constexpr std::size_t MaxUnpackedBytes = 32u << 20;

    // One entry per element, in order. No entries, or a name that is empty or
    // only white space, give an empty archive.
    static Bytes Compress(const Entries& entries);
    // Empty bytes give no entries. Nothing (with the reason in `error`) when the
    // bytes are not an archive, an entry cannot be read, two entries share a
    // name, or the entries unpack to more than MaxUnpackedBytes.
    static std::optional<Entries> Decompress(std::span<const std::uint8_t> archive, std::string* error = nullptr);
};

} // namespace tg
