#pragma once

#include "platform/core/Event.h"
#include "platform/services/LocalizationKey.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The interface texts: keys with their translations per interface language
// (two-letter codes of the application's own: "en", "ja", "cn", ...) and the
// current interface language. Labels bound to keys follow languageChanged.
// Measuring how many lines a text takes in a widget is the widget's own call
// (Text::CountLines); the line breaking of right-to-left labels takes it as a
// function. Main thread only.
class LocalizationTable {
public:
    // "en" until set.
    static const std::string& CurrentLanguage();
    // Raises languageChanged with the new code when it differs from the current one.
    static void SetCurrentLanguage(const std::string& code);

    static inline Event<const std::string&> languageChanged;

    // Null when absent.
    static const LocalizationKey* FindKey(std::string_view name);
    static const LocalizationKey* FindKeyById(std::string_view id);
    // The key's translation in the current language; null when it has none.
    static const std::string* Translate(const LocalizationKey& key);

    // In the order they were added; pointers stay valid until Clear.
    static const std::deque<LocalizationKey>& Keys();
    // The codes that have at least one translation, sorted.
    static std::vector<std::string> Languages();

    // Adds a key; false, with an error, when its name or id is empty or taken.
    static bool AddKey(LocalizationKey key);
    // Drops every key and every language still to be parsed; the current
    // language stays.
    static void Clear();

    // A language whose texts are parsed on first need (a translation looked up
    // in it, the list of languages): parse gives the keys their texts with
    // AddTranslation. Replaces a language of the same code still waiting.
    static void AddLanguage(std::string code, std::function<void()> parse);
    // Gives the key of this name its text in a language; false when no key has
    // the name. A text it already has stays.
    static bool AddTranslation(std::string_view name, const std::string& code, std::string text);
};

} // namespace tg
