#include "platform/services/DeviceInfo.h"

#include "platform/core/Format.h"

#include <fstream>

#include <sys/utsname.h>

namespace tg {

std::string DeviceInfo::Name(const std::filesystem::path& productNameFile) {
    std::ifstream in(productNameFile);
    std::string line;
    // Firmware fields are short; a longer one is no product name.
    if (in && std::getline(in, line) && line.size() <= 256) {
        const std::string_view name = Format::Trim(line);
        if (!name.empty()) return std::string(name);
    }
    return "Desktop";
}

std::string DeviceInfo::SystemText() {
    utsname system{};
    if (uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.release;
}

} // namespace tg
