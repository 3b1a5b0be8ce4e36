/*
 * Derives a language's text key from its member name and holds the ordered list of languages that
 * the popup offers.
 */
#include "settings/LanguageSettings.h"

#include <algorithm>

namespace tg::settings {

std::string LanguageSettings::ToKeyName(Dictionary::LanguageType value) {
    if (!IsMember(value)) return "";
    std::string key = "SETTINGS_LANG_" + NameOf(value);
    // Only a to z are changed, whatever the locale: Spanish gives SETTINGS_LANG_SPANISH.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return key;
}

// The spelling must match the row values exactly, since rows are shown by a comparison with case;
// a name without a row shows nothing.
const std::vector<std::string>& LanguageSettings::OfferedLanguages() {
    static const std::vector<std::string> languages{
        "English", "Russian", "Turkish",   "Spanish", "Portuguese", "French", "Indonesian", "Polish",
        "Thai",    "Italian", "German",    "Ukrainian", "Arabic",   "Czech",  "Chinese",    "Hungarian",
        "Dutch",   "Farsi",   "Korean",    "Greek",   "Romanian",   "Belarusian"};
    return languages;
}

bool LanguageSettings::IsOffered(Dictionary::LanguageType language) {
    const auto& offered = OfferedLanguages();
    return std::find(offered.begin(), offered.end(), NameOf(language)) != offered.end();
}

} // namespace tg::settings
