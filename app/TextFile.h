#pragma once

#include <filesystem>
#include <string>

namespace tg {

// Reads a whole file given on the command line; a folder or an unreadable
// file throws ExitError(code, "cannot read <what> file '<path>': <reason>").
class TextFile {
public:
    static std::string Read(const std::filesystem::path& file, const std::string& what, int code);
};

} // namespace tg
