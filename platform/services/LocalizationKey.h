#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// What a localization key holds: a text, or the resource path of a picture or
// a sound.
enum class LocalizationValueType { Text, Sprite, AudioClip };

// One key of the localization table: the name the code uses, the unique id that
// bindings keep (names may be renamed, ids stay), the value type, the names of
// the parameters its texts take in braces, and a translation per language.
struct LocalizationKey {
    std::string name;
    std::string id;
    LocalizationValueType type = LocalizationValueType::Text;
    std::vector<std::string> parameters;
    std::map<std::string, std::string, std::less<>> translations; // by language code

    // Null when the language has no translation of this key. A language of the
    // table still waiting to be parsed is parsed first.
    const std::string* Translation(std::string_view language) const;
};

} // namespace tg
