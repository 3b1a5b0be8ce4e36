#include "platform/assets/Resources.h"

#include "platform/assets/PngDecoder.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"

#include <fstream>
#include <span>
#include <sstream>
#include <vector>

namespace tg {
namespace {
std::vector<std::filesystem::path>& Roots() {
    static std::vector<std::filesystem::path> roots{"content"};
    return roots;
}

// Resource paths come from data (dictionary versions, language codes): keep
// them inside the root.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
} // namespace

const std::filesystem::path& Resources::Root() { return Roots().front(); }
void Resources::SetRoot(std::filesystem::path root) { Roots() = {std::move(root)}; }
void Resources::AddRoot(std::filesystem::path root) { Roots().push_back(std::move(root)); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) return std::nullopt;
    for (const auto& root : Roots())
        for (std::string_view extension : extensions) {
            std::filesystem::path file = root / (std::string(path) + std::string(extension));
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("Resources:LoadText() cannot read '" + file->string() + "'");
        return std::nullopt;
    }
    return text.str();
}

std::optional<RgbaImage> Resources::LoadImage(std::string_view path) {
    std::string error;
    auto image = ReadImage(path, error);
    if (!error.empty()) Log::Error("Resources:LoadImage() " + error);
    return image;
}

std::optional<RgbaImage> Resources::ReadImage(std::string_view path, std::string& error) {
    error.clear();
    const auto file = Locate(path, {".png"});
    if (!file) return std::nullopt;
    const std::optional<std::string> text = StoredFile::Read(*file);
    std::string reason = "cannot read the file";
    auto image = text ? PngDecoder::Decode(std::as_bytes(std::span(*text)), reason) : std::nullopt;
    if (!image) error = "'" + file->string() + "': " + reason;
    return image;
}

} // namespace tg
