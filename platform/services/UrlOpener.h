#pragma once

#include <string_view>

namespace tg {

// Opens a web or store address with the desktop's handler: xdg-open, found on
// PATH. Where there is none the address is only logged.
class UrlOpener {
public:
    // True when the address was handed to xdg-open (which then runs on its own).
    static bool Open(std::string_view url);
};

} // namespace tg
