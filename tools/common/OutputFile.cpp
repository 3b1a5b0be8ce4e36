#include "tools/common/OutputFile.h"

#include "platform/core/StoredFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tg {

std::vector<std::uint8_t> OutputFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read '" + path.string() + "'");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void OutputFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == bytes.size() && !ec) {
        const auto existing = Read(path);
        if (std::equal(existing.begin(), existing.end(), bytes.begin(), bytes.end())) return;
    }
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const StoredFile::Outcome outcome = StoredFile::Write(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0644);
    if (!outcome.Ok()) throw std::runtime_error("cannot write '" + path.string() + "': " + outcome.Reason());
}

} // namespace tg
