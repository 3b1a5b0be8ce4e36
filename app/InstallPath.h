#pragma once

#include <filesystem>

namespace tg {

// Where a file or folder shipped with the program lies: beside the executable,
// one folder up from it (a build folder inside the source tree), or in the
// source tree of a development build. The first that exists wins; with none,
// the place beside the executable (for the error message).
class InstallPath {
public:
    static std::filesystem::path Find(const std::filesystem::path& relative, const std::filesystem::path& executableDir,
                                      const std::filesystem::path& sourceDir);
};

} // namespace tg
