#pragma once

#include <map>
#include <string>
#include <vector>

namespace tg {

// The command line of a build tool: "--name value" options and plain
// arguments, in any order. Errors throw std::runtime_error with a message for
// the build log.
class ToolArguments {
public:
    ToolArguments(int argc, char** argv);

    const std::string& Required(const std::string& name) const;
    std::string Optional(const std::string& name, const std::string& fallback = {}) const;
    bool Has(const std::string& name) const { return options_.count(name) > 0; }
    const std::vector<std::string>& Plain() const { return plain_; }

private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> plain_;
};

} // namespace tg
