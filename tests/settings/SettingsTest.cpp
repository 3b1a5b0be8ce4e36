/*
 * Loads the whole settings scene through the SceneManager and checks its rows, the first start,
 * the popups behind the rows and the ways out. Visit loads the scene, runs two frames and returns
 * the Settings component, on which tests then tap buttons. The desktop language comes from
 * environment variables and the sync dialog from hooks in Neighbours; both are shared by the
 * process, so SetUp replaces them and TearDown undoes it. Two tests need no scene and call static
 * functions directly.
 */
#include "tests/settings/SettingsFixture.h"

#include "tests/platform/core/LogCapture.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "settings/DateOfBirthSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsScene.h"
#include "shell/menus/UserMenu.h"
#include "shell/neighbours/Neighbours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tg::test {
namespace {

using settings::Settings;
using Language = Dictionary::LanguageType;
using SettingRow = Settings::Row;

// The scene over a stand-in home, with the desktop's language and the sync
// dialog's recovery as each test sets them.
class SettingsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // Keeps only the variables that are set, so TearDown can tell an unset one from an empty
        // one.
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "PATH"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        // By the usual locale rules LC_ALL and LC_MESSAGES outrank LANG, so they are removed to
        // let the LANG of a test decide.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        setenv("PATH", "", 1); // no desktop handler opens an address here
        SceneManager::Get().Register(Settings::SceneName, settings::SettingsScene::Build);
        // A bare scene under the name that leaving the settings leads to, so tests can see the
        // arrival by the active scene's name.
        SceneManager::Get().Register("Main", [](Scene& s) { SceneObject::CreateRoot(s, "MainStandIn"); });
        Neighbours::SyncProgressPopup = [this](SceneObject& layer) {
            SceneObject* found = layer.Find("SyncProgressPopup");
            SceneObject& object = found ? *found : SceneObject::Create(layer, "SyncProgressPopup");
            SyncStandIn* popup = object.GetComponent<SyncStandIn>();
            NeighbourPopup<Neighbours::SyncPanel> face;
            face.popup = popup ? popup : &object.AddComponent<SyncStandIn>();
            // Records the panel asked for instead of showing one.
            face.Show = [this](Neighbours::SyncPanel panel) { shownPanels.push_back(panel); };
            return face;
        };
    }
    void TearDown() override {
        // Both hooks may hold references to this fixture or to locals of the test, so they are
        // emptied before those are gone.
        Neighbours::SyncProgressPopup = {};
        Neighbours::SyncProgressPopupRecover = {};
        // Clears all four names first, so a variable that was not set before the test is unset
        // again; the loop below then restores the others.
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "PATH"}) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        SettingsFixture::TearDown();
    }

    Settings& Visit() {
        SceneManager::Get().LoadScene(Settings::SceneName);
        Tick();
        Tick();
        // The component is looked up after the frames have run and belongs to the scene just
        // loaded, so a test that visits again takes the new reference.
        return *scene().Find("Canvas/Settings")->GetComponent<Settings>();
    }
    std::string ActiveName() { return SceneManager::Get().ActiveScene().Name(); }
    static bool Shown(Settings& settings, SettingRow row) { return settings.row(row).element->ActiveSelf(); }

    // Has no behaviour; it only gives the face a component to point to.
    struct SyncStandIn : Component {};
    std::vector<Neighbours::SyncPanel> shownPanels;

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(SettingsLanguageTest, TheDesktopLanguageNamesTheNativeLanguage) {
    // A code with an offered language of its own gives that language; ja, ER and sw end at
    // English. Japanese does exist as a course, yet it is not taken as the native language.
    const std::pair<const char*, Language> cases[] = {
        {"ja", Language::English},      {"vi", Language::Vietnamese}, {"fa", Language::Farsi},
        {"ER", Language::English},      {"zh", Language::Chinese},    {"de", Language::German},
        {"hi", Language::Hindi},        {"kk", Language::Kazakh},     {"sw", Language::English},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(Settings::DetectUserLanguage(code), language) << code;
}

TEST(SettingsLanguageTest, TheAccountIdIsShownInGroupsOfFour) {
    // The dash stands between groups and never at the end: four characters stay as they are, and a
    // fifth brings the first dash.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghij", "abcd-efgh-ij"}, {"", ""}, {"abcd", "abcd"}, {"abcde", "abcd-e"}};
    for (const auto& [user, shown] : cases) {
        Profile::instance().user = user;
        EXPECT_EQ(Settings::FormatedUserId(), shown) << user;
    }
    // This test runs without the fixture, so it empties the shared user itself.
    Profile::instance().user.clear();
}

TEST_F(SettingsTest, AFirstStartTakesTheDesktopLanguageWhenItIsOffered) {
    // The desktop language replaces a stored English only. Vietnamese leaves the stored Russian
    // alone, Farsi and French take the place of English, and ja and C lead back to English.
    const struct {
        const char* lang;
        Language stored, expected;
        const char* interface;
    } cases[] = {
        {"ja_JP.UTF-8", Language::English, Language::English, "en"},
        {"vi_VN.UTF-8", Language::Russian, Language::Russian, "ru"},
        {"fa_IR.UTF-8", Language::English, Language::Farsi, "fa"},
        {"C", Language::English, Language::English, "en"},
        {"fr_FR.UTF-8", Language::English, Language::French, "fr"},
    };
    for (const auto& c : cases) {
        setenv("LANG", c.lang, 1);
        Profile& profile = Profile::instance();
        profile.isFirstTimeStart = true;
        profile.language = c.stored;
        // Sets the interface back, so the language found after the visit cannot be left over from
        // the case before.
        LocalizationTable::SetCurrentLanguage("en");
        Visit();
        EXPECT_EQ(profile.language, c.expected) << c.lang;
        EXPECT_EQ(LocalizationTable::CurrentLanguage(), c.interface) << c.lang;
        EXPECT_EQ(Dictionary::instance().GetNativeLanguage(), c.expected) << c.lang;
    }
}

TEST_F(SettingsTest, TheSetupShowsSixRowsTheStartBlockAndLooksForAnEarlierSave) {
    int recovers = 0;
    // Answers at once through the callback, so there is no task to return. True reports that an
    // earlier save was found, which must bring up the PreviousSave panel.
    Neighbours::SyncProgressPopupRecover = [&](std::function<void(bool)> callback) -> std::optional<Task> {
        ++recovers;
        callback(true);
        return std::nullopt;
    };
    Profile::instance().isFirstTimeStart = true;
    Settings& settings = Visit();
    for (SettingRow row : {SettingRow::Course, SettingRow::WordFormat, SettingRow::Name, SettingRow::Gender, SettingRow::DateOfBirth, SettingRow::Language})
        EXPECT_TRUE(Shown(settings, row)) << static_cast<int>(row);
    // The other half of the check: a row that wrongly stayed visible in the setup would not be
    // noticed by the loop above.
    for (SettingRow row : {SettingRow::Transcription, SettingRow::Articles, SettingRow::Keyboard, SettingRow::Speaker, SettingRow::Volume, SettingRow::Effects,
                    SettingRow::Music, SettingRow::ScreenOrientation, SettingRow::DictionaryVersion, SettingRow::LearningProgress})
        EXPECT_FALSE(Shown(settings, row)) << static_cast<int>(row);
    EXPECT_TRUE(settings.startupMenuElement->ActiveSelf());
    EXPECT_EQ(UserMenu::instance->title->text, "Your profile");
    EXPECT_EQ(recovers, 1);
    EXPECT_EQ(shownPanels, std::vector<Neighbours::SyncPanel>{Neighbours::SyncPanel::PreviousSave});
}

TEST_F(SettingsTest, NoEarlierSaveShowsNothingAndTheMenuHidesOnlyTheStartBlock) {
    Neighbours::SyncProgressPopupRecover = [](std::function<void(bool)> callback) -> std::optional<Task> {
        callback(false);
        return std::nullopt;
    };
    Profile::instance().isFirstTimeStart = true;
    Visit();
    // Checked after the first visit, the one that runs the setup; the second visit below is an
    // ordinary one with all rows.
    EXPECT_TRUE(shownPanels.empty());

    Profile::instance().isFirstTimeStart = false;
    Settings& settings = Visit();
    // Goes through the rows by number, so a newly added row is covered without changing the test.
    for (std::size_t i = 0; i < Settings::RowCount; ++i) EXPECT_TRUE(Shown(settings, static_cast<SettingRow>(i))) << i;
    EXPECT_FALSE(settings.startupMenuElement->ActiveSelf());
    EXPECT_EQ(UserMenu::instance->title->text, "Settings");
}

TEST_F(SettingsTest, TheStartButtonEndsTheSetup) {
    Profile::instance().isFirstTimeStart = true;
    Settings& settings = Visit();
    Tap(*settings.startButton);
    // Gives the change of scene time to finish before the active scene is asked for.
    Advance(1);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_FALSE(Profile::instance().isFirstTimeStart);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
}

TEST_F(SettingsTest, ALanguageChangeSwitchesAndReloadsOnceHoweverOftenThePopupOpened) {
    Settings& settings = Visit();
    // Opens and closes without a pick. If each opening connected its own reaction, there would be
    // five by now and the one pick below would switch the language five times.
    for (int i = 0; i < 5; ++i) {
        Tap(*settings.row(SettingRow::Language).changeButton);
        settings::LanguageSettings::instance->Hide();
    }
    settings::LanguageSettings& popup = *settings::LanguageSettings::instance;
    EXPECT_EQ(popup.OnChange.Count(), 1u) << "one reaction, connected at the first opening";
    int switches = 0;
    // Counts the switches themselves, as the right language at the end would not reveal repeated
    // ones. The listener refers to a local variable, so it is removed before the test ends.
    const auto listener = LocalizationTable::languageChanged.Add([&](const std::string&) { ++switches; });
    Tap(*settings.row(SettingRow::Language).changeButton);
    TapRow(popup, "Greek");
    popup.Hide();
    LocalizationTable::languageChanged.Remove(listener);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), "el");
    EXPECT_EQ(Dictionary::instance().GetNativeLanguage(), Language::Greek);
    // The language and the dictionary have changed by now, while the label is read after one more
    // frame.
    Tick();
    EXPECT_EQ(settings.row(SettingRow::Language).label->text, "Ελληνικά");
}

TEST_F(SettingsTest, TheBackKeyLeavesWhileAPopupIsOpen) {
    Settings& settings = Visit();
    Tap(*settings.row(SettingRow::Language).changeButton);
    // A single press must lead out of the scene, not merely close the popup.
    Input::KeyDown(Key::Back);
    Advance(1);
    EXPECT_EQ(ActiveName(), "Main");
}

TEST_F(SettingsTest, ThePrivacyLinkOpensASecondLaterUnlessTheScreenIsLeft) {
    Settings& settings = Visit();
    {
        LogCapture log;
        Tap(*settings.privacyPolicyLinkButton);
        // Half of the one second delay has passed when the screen is left. The 1.5 seconds that
        // follow go well beyond it, so a link that was still waiting would show up in the log.
        Advance(0.5);
        settings.LoadPreviousScene();
        Advance(1.5);
        EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("UrlOpener"))));
    }
    Settings& again = Visit();
    LogCapture log;
    Tap(*again.privacyPolicyLinkButton);
    Advance(1.1);
    // The log line of the opener serves as proof that the link was followed; the address ends in
    // the current interface language.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'https://privacy.tangocho.example/en'")));
}

TEST_F(SettingsTest, AStoredBirthDateThatNamesNoDateShowsToday) {
    Profile::instance().dateOfBirth = -5;
    Settings& settings = Visit();
    // Taken from the same fake clock as the screen, so the expected text does not depend on the
    // real date.
    const std::string today = settings::DateOfBirthSettings::ToString(clock->LocalTicks());
    EXPECT_EQ(settings.row(SettingRow::DateOfBirth).label->text, today);
    // The calendar reports dates while it opens, and none of these may reach the Profile, so the
    // invalid value must still be there afterwards.
    Tap(*settings.row(SettingRow::DateOfBirth).changeButton);
    EXPECT_EQ(settings::DateOfBirthSettings::instance->selectedDateLabel->text, today);
    EXPECT_EQ(Profile::instance().dateOfBirth, -5) << "opening alone stores nothing";
}

} // namespace
} // namespace tg::test
