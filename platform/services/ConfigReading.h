#pragma once

#include <cstdint>
#include <string_view>

namespace tg {

// The typed readings of a remote-configuration text. Numbers are read in the
// invariant culture whatever the process locale: "0.2" is 0.2 everywhere.
class ConfigReading {
public:
    // True only for "true" in any letter case, surrounding white space aside.
    static bool Boolean(std::string_view text);
    // An optional sign, digits with "," group separators, "." decimals and an
    // exponent, white space around; 0 when the text does not parse. Too large
    // a magnitude gives an infinity, too small a zero.
    static double Double(std::string_view text);
    // Double truncated toward zero: NaN gives 0, values beyond the 64-bit range
    // saturate.
    static std::int64_t Long(std::string_view text);
};

} // namespace tg
