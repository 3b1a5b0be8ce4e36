#pragma once

#include "data/Dictionary.h"

#include <string>
#include <string_view>

namespace tg::Constants {

// Localization keys that come in a variant per course language: a prefix and
// the course's suffix ("SETTINGS_WITHARTICLE_JA" for the Japanese course). The
// course is the learner's unless given.
class TranslationKey {
public:
    static std::string SettingsWithArticle(Dictionary::LanguageType course = LearnersCourse());
    static std::string MainShareTitle(Dictionary::LanguageType course = LearnersCourse());
    static std::string MainShareMessage(Dictionary::LanguageType course = LearnersCourse());
    static std::string MainShareButton(Dictionary::LanguageType course = LearnersCourse());
    static std::string ContinuePlayNtfText(Dictionary::LanguageType course = LearnersCourse());

    // "EN", "ES", ... "JA", "KO"; a course without variants takes the English ones.
    static std::string_view CourseSuffix(Dictionary::LanguageType course);

private:
    static Dictionary::LanguageType LearnersCourse();
};

} // namespace tg::Constants
