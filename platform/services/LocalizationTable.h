#pragma once

#include "platform/core/Event.h"
#include "platform/services/LocalizationKey.h"

#include <deque>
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
    // Drops every key; the current language stays.
    static void Clear();
};

} // namespace tg
