#pragma once

#include <cstdint>
#include <string>

namespace tg::UniversalAnalytics {

// One parameter of an analytics event. Values always travel as text; an
// integer is carried as its decimal text.
struct Parameter {
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(std::to_string(value)) {}

    std::string name;
    std::string value;
};

} // namespace tg::UniversalAnalytics
