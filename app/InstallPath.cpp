#include "app/InstallPath.h"

namespace tg {

std::filesystem::path InstallPath::Find(const std::filesystem::path& relative,
                                        const std::filesystem::path& executableDir,
                                        const std::filesystem::path& sourceDir) {
    const std::filesystem::path candidates[] = {executableDir / relative, executableDir / ".." / relative,
                                                sourceDir / relative};
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) return candidate.lexically_normal();
    }
    return candidates[0];
}

} // namespace tg
