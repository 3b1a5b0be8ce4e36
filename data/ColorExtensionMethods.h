#pragma once

#include "data/ColorFunc.h"

#include <string_view>

namespace tg {

class ColorExtensionMethods {
public:
    // The colour of the text; the colour it is called on does not enter it.
    static Color HexColor(const Color&, std::string_view text) { return ColorFunc::GetColorFromString(text); }
};

} // namespace tg
