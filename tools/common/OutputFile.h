#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tg {

// Files the content build writes. A file whose bytes are already on disk is
// left untouched, so the build sees it unchanged and does not redo what
// depends on it (the manifest).
class OutputFile {
public:
    // Creates the parent folders; writes through a temporary file and a
    // rename, so a stopped build never leaves half a file. Throws on failure.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path);
};

} // namespace tg
