#pragma once

#include "platform/assets/RgbaImage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// Built-in resources loaded by path, such as "Dictionary1/ja", from the folders
// shipped with the program: the authored content and what the build generates
// from it (pictures, voices, music). A path names a file without its extension;
// the roots are searched in order.
class Resources {
public:
    static const std::filesystem::path& Root();
    // Replaces every root by this one.
    static void SetRoot(std::filesystem::path root);
    static void AddRoot(std::filesystem::path root);

    // The file for a resource path: the first of the extensions that exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                      std::initializer_list<std::string_view> extensions);
    // A text resource (.json or .txt); nothing when it does not exist or cannot be read.
    static std::optional<std::string> LoadText(std::string_view path);
    // A PNG picture resource, decoded; nothing, with an error line, when it
    // exists but cannot be read or decoded, and quietly when it does not exist.
    static std::optional<RgbaImage> LoadImage(std::string_view path);
    // The same without the error line, for a thread of its own: `error` then
    // names the file and says why.
    static std::optional<RgbaImage> ReadImage(std::string_view path, std::string& error);
    static bool ExistsText(std::string_view path) { return Locate(path, {".json", ".txt"}).has_value(); }
};

} // namespace tg
