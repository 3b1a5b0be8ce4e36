#pragma once

#include "platform/core/Event.h"

#include <string>

namespace tg {

// The interface language of the program, as a two-letter code of the
// application's own ("en", "ja", "cn", ...). Labels bound to keys follow
// languageChanged.
class LocalizationTable {
public:
    // "en" until set.
    static const std::string& CurrentLanguage();
    // Raises languageChanged with the new code when it differs from the current one.
    static void SetCurrentLanguage(const std::string& code);

    static inline Event<const std::string&> languageChanged;
};

} // namespace tg
