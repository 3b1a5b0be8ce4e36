#include "platform/core/DataFolder.h"

namespace tg {
namespace {
std::filesystem::path& Current() {
    static std::filesystem::path path = std::filesystem::temp_directory_path() / "tangocho";
    return path;
}
} // namespace

const std::filesystem::path& DataFolder::Path() { return Current(); }
void DataFolder::SetPath(std::filesystem::path path) { Current() = std::move(path); }

} // namespace tg
