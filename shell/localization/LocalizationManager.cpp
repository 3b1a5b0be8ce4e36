#include "shell/localization/LocalizationManager.h"

#include "platform/services/LocalizationTable.h"
#include "platform/services/NativeTextShaper.h"
#include "platform/ui/Text.h"
#include "shell/localization/RtlLineBreaker.h"

namespace tg {

std::string LocalizationManager::GetTranslation(std::string_view key) {
    const LocalizationKey* found = LocalizationTable::FindKey(key);
    const std::string* text = found ? LocalizationTable::Translate(*found) : nullptr;
    return text ? *text : std::string();
}

void LocalizationManager::SetLabelText(Text& label, std::string text) {
    const std::string& language = LocalizationTable::CurrentLanguage();
    if (IsRightToLeft(language))
        text = RtlLineBreaker::Break(text, language == "fa",
                                     [&label](std::string_view candidate) { return label.CountLines(candidate); });
    else if (language == "hi")
        text = NativeTextShaper::CorrectHindi(text);
    label.text = std::move(text);
}

} // namespace tg
