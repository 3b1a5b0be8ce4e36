#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <string_view>

namespace tg {

// Colours to and from hexadecimal texts RRGGBB or RRGGBBAA (no '#', any letter
// case), as the tutorial overlay and the day and night palettes give them.
class ColorFunc {
public:
    // The hexadecimal value divided by 255. Throws std::invalid_argument for a
    // text that is not a hexadecimal number.
    static float HexToNormalizedFloat(std::string_view hex);
    // value × 255 rounded half to even, in upper-case hexadecimal of at least two
    // digits; not clamped, so 1.5 gives "17E".
    static std::string NormalizedFloatToHex(float value);
    // Alpha only from a text of exactly eight characters, else 1 and anything
    // past the sixth is ignored. Throws std::invalid_argument for a text shorter
    // than six or a pair that is not hexadecimal.
    static Color GetColorFromString(std::string_view text);
    // Always eight digits, alpha included.
    static std::string GetStringFromColor(const Color& color);
};

} // namespace tg
