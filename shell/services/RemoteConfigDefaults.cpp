#include "shell/services/RemoteConfigDefaults.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfigService.h"

#include <string>

namespace tg {
namespace {
struct Loaded {
    Json::Value table = Json::Value::object();
    RemoteConfigService::Texts texts;
};

Loaded Load() {
    Loaded loaded;
    const auto text = Resources::LoadText(RemoteConfigDefaults::Resource);
    const Json::Value json = text ? Json::Value::parse(*text, nullptr, false) : Json::Value();
    if (!json.is_object()) {
        Log::Error("RemoteConfigDefaults:Table() the resource '" + std::string(RemoteConfigDefaults::Resource) +
                   "' is missing or not a JSON object");
        return loaded;
    }
    loaded.texts = RemoteConfigService::ToTexts(json, "RemoteConfigDefaults:Table()");
    for (const auto& [key, value] : json.items())
        if (loaded.texts.contains(key)) loaded.table[key] = value;
    return loaded;
}

const Loaded& Current() {
    static const Loaded loaded = Load();
    return loaded;
}
} // namespace

const Json::Value& RemoteConfigDefaults::Table() { return Current().table; }

UniversalAnalytics::ConfigValue RemoteConfigDefaults::BuiltIn(std::string_view key) {
    const auto& texts = Current().texts;
    const auto it = texts.find(key);
    if (it == texts.end()) {
        Log::Warning("RemoteConfigDefaults:BuiltIn() key '" + std::string(key) + "' has no built-in value");
        return {std::string(key), {}};
    }
    return {std::string(key), it->second};
}

} // namespace tg
