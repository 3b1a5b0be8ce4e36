#include "tests/settings/SettingsFixture.h"

#include "platform/engine/SceneManager.h"
#include "settings/ArticleSettings.h"
#include "settings/CourseSettings.h"
#include "settings/DictionaryVersionSettings.h"
#include "settings/EffectsSettings.h"
#include "settings/GenderSettings.h"
#include "settings/KeyboardSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/MusicSettings.h"
#include "settings/ScreenOrientationSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsScene.h"
#include "settings/SpeakerSettings.h"
#include "settings/TranscriptionSettings.h"
#include "settings/WordFormatSettings.h"
#include "shell/localization/Localize.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tg::test {
namespace {

using namespace settings;

template <typename E>
void AddKeys(std::set<std::string>& keys, std::string (*key)(E)) {
    for (std::size_t i = 0; i < SettingNames<E>::names.size(); ++i) keys.insert(key(static_cast<E>(i)));
}

void AddBound(std::set<std::string>& keys, const SceneObject& object) {
    if (const Localize* localize = object.GetComponent<Localize>()) {
        const LocalizationKey* key = localize->Key();
        EXPECT_TRUE(key) << object.Name() << " is bound to no key";
        if (key) keys.insert(key->name);
    }
    for (const auto& child : object.Children()) AddBound(keys, *child);
}

using SettingsTextsTest = SettingsFixture;

// Every key a popup names for a value, and every label of the screen and its
// popups, has a text in each of the 22 interface languages.
TEST_F(SettingsTextsTest, EveryKeyOfTheScreenAndItsPopupsIsTranslated) {
    std::set<std::string> keys;
    AddKeys(keys, &LanguageSettings::ToKeyName);
    AddKeys(keys, &TranscriptionSettings::ToKeyName);
    AddKeys(keys, &WordFormatSettings::ToKeyName);
    AddKeys(keys, &ArticleSettings::ToKeyName);
    AddKeys(keys, &KeyboardSettings::ToKeyName);
    AddKeys(keys, &SpeakerSettings::ToKeyName);
    AddKeys(keys, &MusicSettings::ToKeyName);
    AddKeys(keys, &GenderSettings::ToKeyName);
    AddKeys(keys, &ScreenOrientationSettings::ToKeyName);
    for (const auto course : {Dictionary::LanguageType::English, Dictionary::LanguageType::Russian,
                              Dictionary::LanguageType::Spanish, Dictionary::LanguageType::French,
                              Dictionary::LanguageType::German, Dictionary::LanguageType::Italian,
                              Dictionary::LanguageType::Portuguese, Dictionary::LanguageType::Brazilian,
                              Dictionary::LanguageType::Mexican, Dictionary::LanguageType::Korean,
                              Dictionary::LanguageType::Japanese})
        keys.insert(CourseSettings::ToKeyName(course));
    for (const char* version : {"1", "2", "3"}) keys.insert(DictionaryVersionSettings::ToKeyName(version));
    for (const char* key : {"SETTINGS_EFFECTS_MAXIMUM", "SETTINGS_EFFECTS_MEDIUM", "SETTINGS_EFFECTS_MINIMUM",
                            "SETTINGS_TITLE", "SETTINGS_TITLE_PROFILE", "SETTINGS_PRIVACY_POLICY_LINK"})
        keys.insert(key);

    SceneManager::Get().Register(Settings::SceneName, SettingsScene::Build);
    SceneManager::Get().LoadScene(Settings::SceneName);
    Tick();
    const std::size_t named = keys.size();
    for (const auto& root : scene().Roots()) AddBound(keys, *root);
    EXPECT_GT(keys.size(), named + 30) << "the labels of the rows and popups";

    const std::vector<std::string> languages = LocalizationTable::Languages();
    EXPECT_EQ(languages.size(), 22u);
    for (const std::string& name : keys) {
        const LocalizationKey* key = LocalizationTable::FindKey(name);
        ASSERT_TRUE(key) << name;
        for (const std::string& language : languages) {
            const std::string* text = key->Translation(language);
            EXPECT_TRUE(text && !text->empty()) << name << " in " << language;
        }
    }
}

} // namespace
} // namespace tg::test
