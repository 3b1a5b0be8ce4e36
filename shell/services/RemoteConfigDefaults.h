#pragma once

#include "platform/core/Json.h"
#include "shell/services/ConfigValue.h"

#include <string_view>

namespace tg {

// The built-in value of every remote-configuration key, in registration order,
// from the content resource "RemoteConfig/defaults". The online-services hub
// registers this table at start-up, after filling in the five ad-unit keys
// (blank here: a blank unit means the advertising service's built-in one);
// readers use a key's built-in value while the service is not ready.
class RemoteConfigDefaults {
public:
    static constexpr std::string_view Resource = "RemoteConfig/defaults";

    // Loaded on first use. Entries that are not a text, number or Boolean are
    // left out with a warning; a missing or malformed resource gives an empty
    // table and an error.
    static const Json::Value& Table();
    // The key's built-in value, read as the service would read it once
    // registered; a key missing from the table gives a warning and the empty text.
    static UniversalAnalytics::ConfigValue BuiltIn(std::string_view key);
};

} // namespace tg
