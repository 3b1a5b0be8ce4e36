#pragma once

#include <string_view>

namespace tg {

class HelperFunctions {
public:
    static constexpr std::string_view StoreScheme = "market://";

    // Opens a web address in the desktop's browser; a store address is logged.
    static void OpenURL(std::string_view url);
};

} // namespace tg
