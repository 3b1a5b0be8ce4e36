#include "app/TextFile.h"

#include "app/ExitError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tg {

std::string TextFile::Read(const std::filesystem::path& file, const std::string& what, int code) {
    const auto fail = [&](const std::string& reason) {
        return ExitError(code, "cannot read " + what + " file '" + file.string() + "': " + reason);
    };
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw fail("it is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fail(std::strerror(errno));
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw fail(std::strerror(errno));
    return text.str();
}

} // namespace tg
