#pragma once

#include <string>
#include <string_view>

namespace tg {

class Text;

// Texts that code shows without a bound label (toasts, notifications).
class LocalizationManager {
public:
    // The key's text in the interface language; empty when the key or its
    // translation is missing.
    static std::string GetTranslation(std::string_view key);
    static bool IsRightToLeft(std::string_view language) { return language == "ar" || language == "fa"; }
    // Writes a text that code put together from translations into a label,
    // laid out as a bound label's: Arabic and Persian shaped and broken into
    // the label's lines right to left, Hindi corrected. The label's rect must
    // have its size.
    static void SetLabelText(Text& label, std::string text);
};

} // namespace tg
