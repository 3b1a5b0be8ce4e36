#include "settings/CourseSettings.h"

#include "data/SaveManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/HelperFunctions.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"

#include <algorithm>
#include <string_view>

namespace tg::settings {
namespace {

using Language = Dictionary::LanguageType;

struct KnownCourse {
    Language language;
    std::string_view key;
};
constexpr std::array<KnownCourse, 11> kCourses{{
    {Language::English, "SETTINGS_COURSE_ENGLISH_EN"},
    {Language::Russian, "SETTINGS_COURSE_RUSSIAN_RU"},
    {Language::Spanish, "SETTINGS_COURSE_SPANISH"},
    {Language::French, "SETTINGS_COURSE_FRENCH_FR"},
    {Language::German, "SETTINGS_COURSE_GERMAN_DE"},
    {Language::Italian, "SETTINGS_COURSE_ITALIAN_IT"},
    {Language::Portuguese, "SETTINGS_COURSE_PORTUGUESE"},
    {Language::Brazilian, "SETTINGS_COURSE_BRAZILIAN"},
    {Language::Mexican, "SETTINGS_COURSE_MEXICAN"},
    {Language::Korean, "SETTINGS_COURSE_KOREAN_KO"},
    {Language::Japanese, "SETTINGS_COURSE_JAPANESE_JA"},
}};

const KnownCourse* Find(Language language) {
    const auto found = std::find_if(kCourses.begin(), kCourses.end(),
                                    [language](const KnownCourse& course) { return course.language == language; });
    return found == kCourses.end() ? nullptr : &*found;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

std::string CourseSettings::ToKeyName(Language value) {
    if (const KnownCourse* course = Find(value)) return std::string(course->key);
    Log::Error(Format::Str("CourseSettings:ToKeyName({0}) invalid language!", Dictionary::LanguageName(value)));
    return "";
}

Sprite CourseSettings::ToSprite(Language value) const {
    if (Find(value)) return EnumSettings::ToSprite(value);
    Log::Error(Format::Str("CourseSettings:ToSprite({0}) invalid language!", Dictionary::LanguageName(value)));
    return defaultIconSprite;
}

void CourseSettings::OnCreate() {
    Ref<CourseSettings> self(this);
    for (std::size_t i = 0; i < appButtons.size(); ++i)
        if (appButtons[i])
            appHandles_[i] = appButtons[i]->onClick.Add([self, language = AppLanguages[i]] {
                if (self) self->OpenApp(language);
            });
}

void CourseSettings::OnDestroy() {
    for (std::size_t i = 0; i < appButtons.size(); ++i)
        if (appButtons[i]) appButtons[i]->onClick.Remove(appHandles_[i]);
}

void CourseSettings::AfterStore() { SaveManager::SetCourseLanguage(Profile::instance().course); }

void CourseSettings::OpenApp(Language language) { StartTask(OpenAppLater(language)); }

// Runs on the popup, so hiding it before the second has passed stops it.
Task CourseSettings::OpenAppLater(Language language) {
    co_await Wait::Seconds(OpenAppDelaySeconds);
    using namespace UniversalAnalytics;
    if (UniversalFirebaseApp::instance().isReady()) {
        UniversalFirebaseAnalytics::instance().LogEvent("course_settings_click", {});
        UniversalFirebaseAnalytics::instance().LogEvent("course_settings_" + Lower(Dictionary::LanguageName(language)), {});
    }
    HelperFunctions::OpenURL(Neighbours::CrossPromoPopupGetAppLink(language));
}

} // namespace tg::settings
