#include "shell/localization/TranslationKey.h"

#include "data/Profile.h"

namespace tg::Constants {
namespace {

std::string ForCourse(std::string_view prefix, Dictionary::LanguageType course) {
    return std::string(prefix).append(TranslationKey::CourseSuffix(course));
}

} // namespace

std::string TranslationKey::SettingsWithArticle(Dictionary::LanguageType course) {
    return ForCourse("SETTINGS_WITHARTICLE_", course);
}
std::string TranslationKey::MainShareTitle(Dictionary::LanguageType course) {
    return ForCourse("MAIN_SHARE_TITLE_", course);
}
std::string TranslationKey::MainShareMessage(Dictionary::LanguageType course) {
    return ForCourse("MAIN_SHARE_MESSAGE_", course);
}
std::string TranslationKey::MainShareButton(Dictionary::LanguageType course) {
    return ForCourse("MAIN_SHARE_BUTTON_", course);
}
std::string TranslationKey::ContinuePlayNtfText(Dictionary::LanguageType course) {
    return ForCourse("CONTINUE_PLAY_NTF_TEXT_", course);
}

Dictionary::LanguageType TranslationKey::LearnersCourse() { return Profile::instance().course; }

std::string_view TranslationKey::CourseSuffix(Dictionary::LanguageType course) {
    using Language = Dictionary::LanguageType;
    switch (course) {
    case Language::Spanish:
    case Language::Mexican: return "ES";
    case Language::French: return "FR";
    case Language::German: return "DE";
    case Language::Italian: return "IT";
    case Language::Russian: return "RU";
    case Language::Portuguese:
    case Language::Brazilian: return "PT";
    case Language::Japanese: return "JA";
    case Language::Korean: return "KO";
    default: return "EN";
    }
}

} // namespace tg::Constants
