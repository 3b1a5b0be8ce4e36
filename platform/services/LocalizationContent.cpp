#include "platform/services/LocalizationContent.h"

#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/LocalizationTable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tg {
namespace {

constexpr std::string_view kFolder = "Localization";
constexpr std::string_view kKeys = "keys";

struct KeyRecord {
    std::string key;
    std::string id;
    std::string type;
    std::vector<std::string> params;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("id", id);
        v("type", type);
        v("params", params);
    }
};

std::optional<LocalizationValueType> ValueType(std::string_view name) {
    if (name == "text") return LocalizationValueType::Text;
    if (name == "sprite") return LocalizationValueType::Sprite;
    if (name == "audio") return LocalizationValueType::AudioClip;
    return std::nullopt;
}

std::string ResourcePath(std::string_view name) { return std::string(kFolder) + "/" + std::string(name); }

} // namespace

bool LocalizationContent::Load() {
    const std::optional<std::string> keys = Resources::LoadText(ResourcePath(kKeys));
    if (!keys) {
        Log::Error("LocalizationContent:Load() no key list '" + ResourcePath(kKeys) + "'");
        return false;
    }
    std::map<std::string, std::string> languages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / kFolder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json" || file.stem() == kKeys) continue;
        if (auto text = Resources::LoadText(ResourcePath(file.stem().string())))
            languages.emplace(file.stem().string(), std::move(*text));
    }
    return Load(*keys, std::move(languages));
}

// Every key of the list is added now; a language is parsed when a lookup
// first needs it (LocalizationTable::AddLanguage), and logs its warnings then.
bool LocalizationContent::Load(std::string_view keysJson, std::map<std::string, std::string> languages) {
    std::vector<KeyRecord> records;
    if (!Json::Read(keysJson, records)) {
        Log::Error("LocalizationContent:Load() the key list is malformed");
        return false;
    }

    LocalizationTable::Clear();
    // A text for a listed key that the table refused is dropped without a warning.
    auto refused = std::make_shared<std::set<std::string, std::less<>>>();
    for (KeyRecord& record : records) {
        const auto type = ValueType(record.type);
        if (!type) {
            Log::Warning("LocalizationContent:Load() key '" + record.key + "' has unknown type '" + record.type + "'");
            continue;
        }
        if (!LocalizationTable::AddKey({record.key, std::move(record.id), *type, std::move(record.params), {}}))
            refused->insert(std::move(record.key));
    }
    for (auto& [code, text] : languages) {
        LocalizationTable::AddLanguage(code, [code = code, text = std::move(text), refused] {
            std::map<std::string, std::string> texts;
            if (!Json::Read(text, texts)) Log::Error("LocalizationContent:Load() language '" + code + "' is malformed");
            for (auto& [name, translation] : texts) {
                if (!LocalizationTable::AddTranslation(name, code, std::move(translation)) && !refused->contains(name))
                    Log::Warning("LocalizationContent:Load() language '" + code + "' translates unknown key '" + name + "'");
            }
        });
    }
    return true;
}

} // namespace tg
