#pragma once

#include <string>

namespace tg {

// A named value filled into a translation where it says {name}.
struct StringParameter {
    std::string name;
    std::string value;
};

} // namespace tg
