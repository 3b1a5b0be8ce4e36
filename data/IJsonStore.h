#pragma once

#include <string>

namespace tg {

// A record kept by the profile as a JSON text, such as the alphabet trainer's
// letter progress and lesson stars. FromJson of an empty or unreadable text
// leaves the record empty.
class IJsonStore {
public:
    virtual ~IJsonStore() = default;
    virtual std::string ToJson() const = 0;
    virtual void FromJson(const std::string& json) = 0;
};

} // namespace tg
