#include "tools/common/ToolArguments.h"

#include <stdexcept>

namespace tg {

ToolArguments::ToolArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            plain_.push_back(argument);
            continue;
        }
        if (i + 1 >= argc) throw std::runtime_error("option " + argument + " needs a value");
        options_[argument.substr(2)] = argv[++i];
    }
}

const std::string& ToolArguments::Required(const std::string& name) const {
    const auto found = options_.find(name);
    if (found == options_.end()) throw std::runtime_error("missing option --" + name);
    return found->second;
}

std::string ToolArguments::Optional(const std::string& name, const std::string& fallback) const {
    const auto found = options_.find(name);
    return found == options_.end() ? fallback : found->second;
}

} // namespace tg
