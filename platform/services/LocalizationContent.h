#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tg {

// The localization table as shipped under the content folder: "Localization/keys"
// lists the keys ({"key", "id", "type", "params"}, type "text", "sprite" or
// "audio"), and "Localization/<code>" maps key names to texts for each
// interface language; the languages are the files present.
class LocalizationContent {
public:
    // Replaces the table's keys with the shipped ones; false, logged, when the
    // key list is missing or malformed.
    static bool Load();
    // The same from texts: the key list and, per language code, its translations.
    // Each language is parsed on first need.
    static bool Load(std::string_view keysJson, std::map<std::string, std::string> languages);
};

} // namespace tg
