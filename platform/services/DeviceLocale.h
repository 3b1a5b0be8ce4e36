#pragma once

#include <string>

namespace tg {

// The language the desktop is set to, from the environment as the C library
// reads it: LC_ALL, else LC_MESSAGES, else LANG.
class DeviceLocale {
public:
    // The language part of the locale in lower case ("fr" of "fr_FR.UTF-8");
    // "ER" when none is set or it is "C" or "POSIX".
    static std::string LanguageCode();
};

} // namespace tg
