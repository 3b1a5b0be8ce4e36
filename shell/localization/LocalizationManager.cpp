#include "shell/localization/LocalizationManager.h"

#include "platform/services/LocalizationTable.h"

namespace tg {

std::string LocalizationManager::GetTranslation(std::string_view key) {
    const LocalizationKey* found = LocalizationTable::FindKey(key);
    const std::string* text = found ? LocalizationTable::Translate(*found) : nullptr;
    return text ? *text : std::string();
}

} // namespace tg
