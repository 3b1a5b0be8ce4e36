#include "platform/assets/Resources.h"

#include "platform/core/Log.h"

#include <fstream>
#include <sstream>

namespace tg {
namespace {
std::filesystem::path& CurrentRoot() {
    static std::filesystem::path root = "content";
    return root;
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

const std::filesystem::path& Resources::Root() { return CurrentRoot(); }
void Resources::SetRoot(std::filesystem::path root) { CurrentRoot() = std::move(root); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) return std::nullopt;
    for (std::string_view extension : extensions) {
        std::filesystem::path file = CurrentRoot() / (std::string(path) + std::string(extension));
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

} // namespace tg
