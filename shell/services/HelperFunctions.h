#pragma once

#include <string_view>

namespace tg {

class HelperFunctions {
public:
    // Opens a web or store address in the matching application.
    static void OpenURL(std::string_view url);
};

} // namespace tg
