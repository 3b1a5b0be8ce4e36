#pragma once

#include <string>
#include <string_view>

namespace tg {

// Texts that code shows without a bound label (toasts, notifications).
class LocalizationManager {
public:
    // The key's text in the interface language; empty when the key or its
    // translation is missing.
    static std::string GetTranslation(std::string_view key);
};

} // namespace tg
