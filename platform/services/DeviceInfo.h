#pragma once

#include <filesystem>
#include <string>

namespace tg {

// What a support message says about the machine. Never the host or the user
// name: the firmware's product name, else "Desktop", and the kernel's name
// and release.
class DeviceInfo {
public:
    // The first line of the product-name file, trimmed; "Desktop" when it is
    // missing, empty or unreadable.
    static std::string Name(const std::filesystem::path& productNameFile = "/sys/class/dmi/id/product_name");
    // As "Linux 6.1.0-18-amd64".
    static std::string SystemText();
};

} // namespace tg
