#pragma once

#include <cstdint>
#include <string>

namespace tg::UniversalAnalytics {

// One remote-configuration value with its typed readings (see ConfigReading).
struct ConfigValue {
    std::string key;
    std::string value;

    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return value; }
};

} // namespace tg::UniversalAnalytics
