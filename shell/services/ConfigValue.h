#pragma once

#include <cstdint>
#include <string>

namespace tg::UniversalAnalytics {

// One remote-configuration value with its typed readings. Numbers are read in
// the invariant culture whatever the process locale: "0.2" is 0.2 everywhere.
struct ConfigValue {
    std::string key;
    std::string value;

    // True only for "true" in any letter case, surrounding white space aside.
    bool BooleanValue() const;
    // An optional sign, digits with "," group separators, "." decimals and an
    // exponent, white space around; 0 when the text does not parse. Too large
    // a magnitude gives an infinity, too small a zero.
    double DoubleValue() const;
    // DoubleValue truncated toward zero: NaN gives 0, values beyond the 64-bit
    // range saturate.
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return value; }
};

} // namespace tg::UniversalAnalytics
