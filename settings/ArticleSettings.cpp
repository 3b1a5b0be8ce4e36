#include "settings/ArticleSettings.h"

#include "shell/localization/TranslationKey.h"

namespace tg::settings {

std::string ArticleSettings::ToKeyName(ProfileEnums::ArticleType value) {
    switch (value) {
    case ProfileEnums::ArticleType::WithArticle: return Constants::TranslationKey::SettingsWithArticle();
    case ProfileEnums::ArticleType::TrimArticle: return "SETTINGS_TRIMARTICLE";
    }
    return "";
}

} // namespace tg::settings
