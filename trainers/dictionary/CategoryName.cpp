/*
 * Fills a level's header row with its localized title; without a title label nothing happens.
 */
#include "trainers/dictionary/CategoryName.h"

#include "shell/localization/Localize.h"

#include <string>

namespace tg {

void CategoryName::SetLevelTitle(int level) {
    if (!titleLabel) return;
    titleLabel->QuickConnect("DICT_CATEGORY_NAME");
    titleLabel->SetStringParameter("level", std::to_string(level));
}

} // namespace tg
