#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tg {

// Packs named assets into a bundle, a zip file. Entries are stored as they
// are: PNG is compressed already, speech barely deflates, and a stored entry
// loads with a plain read. The same assets always give the same bytes
// (entries sorted by name, fixed times), so an unchanged bundle keeps its hash
// and is not rewritten.
class BundleWriter {
public:
    void Add(std::string name, std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> Pack() const;
    void Write(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Entry> entries_;
};

} // namespace tg
