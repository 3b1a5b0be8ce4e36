/*
 * Opens the language, course, speaker, volume, name and effects popups from their real templates
 * and checks when a choice reaches the Profile, when it is saved and how often it is announced.
 * The moments differ: language, gender and effects are stored on hiding, speaker and volume
 * choices at once, and a typed name when its field is deactivated. Popups take their first state
 * from the Profile on opening, so tests that need a special value set it before Open.
 */
#include "tests/settings/SettingsFixture.h"

#include "tests/platform/core/LogCapture.h"

#include "settings/CourseSettings.h"
#include "settings/EffectsSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/NameSettings.h"
#include "settings/SettingsArt.h"
#include "settings/SpeakerSettings.h"
#include "settings/VolumeSettings.h"
#include "shell/neighbours/Neighbours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg::test {
namespace {

using namespace settings;
using Language = Dictionary::LanguageType;

class SettingPopupsTest : public SettingsFixture {
protected:
    void TearDown() override {
        // The hook may hold references to locals of a test body that has ended, so it is emptied
        // before the next test can call it.
        Neighbours::CrossPromoPopupGetAppLink = {};
        SettingsFixture::TearDown();
    }
    template <class P>
    P& Open(const Template& popupTemplate) {
        P& popup = Make<P>(popupTemplate);
        popup.Show();
        return popup;
    }
    // Counts the popup's announcements.
    static int& Count(Event<>& event) {
        // Static, so the handler never points at a dead local if the event outlives the test body.
        // There is one counter for all calls, so a test may count one event at a time; a second
        // call would reset it and mix the two.
        static int count;
        count = 0;
        event.Add([] { ++count; });
        return count;
    }
    // SetUp removes the file, so its existence means that this test has saved.
    static bool Saved() { return std::filesystem::exists(ProfileFile()); }
};

TEST_F(SettingPopupsTest, TheLanguageIsStoredSavedAndAnnouncedOnceWhenThePopupCloses) {
    Profile::instance().language = Language::Farsi;
    auto& popup = Open<LanguageSettings>(SettingsArt::LanguagePopup());
    EXPECT_EQ(popup.GetOnValue(), std::optional<std::string>("Farsi"));
    const int& changes = Count(popup.OnChange);
    // The tap only moves the mark between rows. Hiding then reads the row that is on, writes it to
    // the Profile, saves and announces, which is why the count stays at one however many rows were
    // tried.
    TapRow(popup, "Greek");
    EXPECT_EQ(Profile::instance().language, Language::Farsi) << "a pick alone stores nothing";
    EXPECT_FALSE(Saved());
    Tap(*popup.closeButton);
    EXPECT_EQ(Profile::instance().language, Language::Greek);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(SettingPopupsTest, TheLanguagePopupShowsTheTwentyTwoOfferedLanguagesInOrder) {
    auto& popup = Open<LanguageSettings>(SettingsArt::LanguagePopup());
    std::vector<std::string> shown;
    for (const auto& child : popup.groupContainer->Children())
        if (child->ActiveSelf()) shown.push_back(child->Name());
    EXPECT_EQ(shown, LanguageSettings::OfferedLanguages());
    // The comparison above would follow any change to the offered list itself, so the number is
    // pinned separately.
    EXPECT_EQ(shown.size(), 22u);
}

TEST_F(SettingPopupsTest, KeysOfTheLanguagesAndCourses) {
    EXPECT_EQ(LanguageSettings::ToKeyName(Language::Hungarian), "SETTINGS_LANG_HUNGARIAN");
    EXPECT_EQ(LanguageSettings::ToKeyName(Language::Kazakh), "SETTINGS_LANG_KAZAKH");
    // 30 stands for a value without a key, which gives an empty text.
    EXPECT_EQ(LanguageSettings::ToKeyName(static_cast<Language>(30)), "");
    EXPECT_EQ(CourseSettings::ToKeyName(Language::Japanese), "SETTINGS_COURSE_JAPANESE_JA");
    // Must exist before the call whose message it is to catch. Thai is a known language but not a
    // course, so the course version also logs the failure.
    LogCapture log;
    EXPECT_EQ(CourseSettings::ToKeyName(Language::Thai), "");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("CourseSettings:ToKeyName(Thai) invalid language!")));
}

TEST_F(SettingPopupsTest, WithNoRowOnNothingIsStored) {
    Profile::instance().course = Language::Thai; // no row offers it
    auto& popup = Open<CourseSettings>(SettingsArt::CoursePopup());
    const int& changes = Count(popup.OnChange);
    // With no row on there is no value to store, so hiding must not overwrite the course with a
    // default, write the file or announce anything.
    popup.Hide();
    EXPECT_EQ(Profile::instance().course, Language::Thai);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(changes, 0);
}

TEST_F(SettingPopupsTest, TheOnlyCourseKeepsTheAccountCourseCode) {
    auto& popup = Open<CourseSettings>(SettingsArt::CoursePopup());
    // Hiding stores the row that opening turned on, so the course set by the fixture must survive
    // the round trip.
    popup.Hide();
    EXPECT_EQ(Profile::instance().course, Language::Japanese);
    EXPECT_EQ(SaveManager::CourseCode(), "ja");
}

TEST_F(SettingPopupsTest, AnAppButtonOpensItsStorePageASecondLaterUnlessThePopupCloses) {
    std::vector<Language> opened;
    // Stands in for the lookup of the store address and records which course was asked for; an
    // empty list therefore means that no page was opened.
    Neighbours::CrossPromoPopupGetAppLink = [&](Language course) {
        opened.push_back(course);
        return std::string("market://details?id=test");
    };
    auto& popup = Open<CourseSettings>(SettingsArt::CoursePopup());
    Tap(*popup.appButtons[8]); // Korean
    // 0.9 seconds is just short of the delay. Hiding cancels the wait, and the further 0.5 seconds
    // go past the moment at which the page would have opened.
    Advance(0.9);
    popup.Hide();
    Advance(0.5);
    EXPECT_TRUE(opened.empty());

    popup.Show();
    Tap(*popup.appButtons[8]);
    Advance(1.1);
    EXPECT_EQ(opened, std::vector<Language>{Language::Korean});
    // Compares as a set that may hold more, so neither the order nor other events matter, nor the
    // repeats from the first, cancelled tap.
    EXPECT_THAT(Events(), testing::IsSupersetOf({"course_settings_click", "course_settings_korean"}));
}

TEST_F(SettingPopupsTest, TheSpeedShowsHalfToEvenAndTheSliderStoresTenthsAtOnce) {
    Profile::instance().speakerSpeed = 0.25f;
    auto& popup = Open<SpeakerSettings>(SettingsArt::SpeakerPopup());
    const int& changes = Count(popup.OnChange);
    // Step 7 stands for 0.2 and a step is a tenth, so 0.25 lies at 7.5 and the tie goes to the
    // even step 8. The stored 0.25 stays as it is until the slider is moved.
    EXPECT_EQ(popup.speakerSpeed->progress(), 8);
    EXPECT_EQ(changes, 0) << "opening stores nothing";
    popup.speakerSpeed->Decrease();
    EXPECT_EQ(popup.speakerSpeed->progress(), 7);
    EXPECT_FLOAT_EQ(Profile::instance().speakerSpeed, 0.2f);
    EXPECT_EQ(changes, 1);
    TapRow(popup, "Neyumi");
    EXPECT_EQ(Profile::instance().speaker, Profile::SpeakerType::Neyumi);
    EXPECT_EQ(changes, 2);
    // The Profile already holds both choices here; only the file waits for the popup to hide.
    EXPECT_FALSE(Saved()) << "saved when the popup hides";
    popup.Hide();
    EXPECT_TRUE(Saved());
}

TEST_F(SettingPopupsTest, VolumesOpenAsDotsAndOnlyTheMusicEndsTheMute) {
    auto& popup = Open<VolumeSettings>(SettingsArt::VolumePopup());
    // A dot is a tenth of the volume: music opens at 3 and one step up stores 0.4.
    EXPECT_EQ(popup.musicDotSlider->progress(), 3);
    EXPECT_EQ(popup.soundDotSlider->progress(), 5);
    EXPECT_EQ(popup.voiceDotSlider->progress(), 7);
    EXPECT_EQ(popup.adsDotSlider->progress(), 5);
    Profile& profile = Profile::instance();
    profile.isMusicMute = true;
    const int& sounds = Count(popup.OnSoundChange);
    popup.soundDotSlider->Increase();
    popup.voiceDotSlider->Decrease();
    popup.adsDotSlider->Decrease();
    // Checked before the music slider moves, because that one is expected to end the mute.
    EXPECT_TRUE(profile.isMusicMute);
    EXPECT_FLOAT_EQ(profile.volume.sound, 0.6f);
    EXPECT_FLOAT_EQ(profile.volume.voice, 0.6f);
    EXPECT_FLOAT_EQ(profile.volume.ads, 0.4f);
    // Three sliders have moved, yet this event counts the sound slider alone.
    EXPECT_EQ(sounds, 1);
    popup.musicDotSlider->Increase();
    EXPECT_FALSE(profile.isMusicMute);
    EXPECT_FLOAT_EQ(profile.volume.music, 0.4f);
}

TEST_F(SettingPopupsTest, AnEmptyNameKeepsTheNickAndSpacesAreStoredAsTyped) {
    auto& popup = Open<NameSettings>(SettingsArt::NamePopup());
    const int& changes = Count(popup.OnChange);
    popup.nameInputField->SetText("");
    // Ending the edit is what takes the text over. An empty one is refused and the old nick is
    // written back into the field.
    popup.nameInputField->DeactivateInputField();
    EXPECT_EQ(Profile::instance().nick, "Student");
    EXPECT_EQ(popup.nameInputField->GetText(), "Student");
    EXPECT_EQ(changes, 0);
    // Begins a new edit, so that the next deactivation has something to finish. Three spaces are
    // not empty and are not trimmed.
    popup.nameInputField->ActivateInputField();
    popup.nameInputField->SetText("   ");
    popup.nameInputField->DeactivateInputField();
    EXPECT_EQ(Profile::instance().nick, "   ");
    EXPECT_EQ(changes, 1);
}

TEST_F(SettingPopupsTest, AGenderPickedInTheNamePopupShowsAtOnceAndIsStoredOnHiding) {
    // Differs from the fixture's Female, so the tap below is a real change.
    Profile::instance().gender = Profile::GenderType::Male;
    auto& popup = Open<NameSettings>(SettingsArt::NamePopup());
    // If both avatars had the same area of the sheet, the checks below would pass without the icon
    // ever changing.
    ASSERT_NE(popup.maleIconSprite.rect, popup.femaleIconSprite.rect);
    EXPECT_EQ(popup.nameIcon->sprite.rect, popup.maleIconSprite.rect) << "the stored gender's avatar on opening";
    TapRow(popup, "Female");
    EXPECT_EQ(popup.nameIcon->sprite.rect, popup.femaleIconSprite.rect);
    EXPECT_EQ(Profile::instance().gender, Profile::GenderType::Male);
    popup.Hide();
    EXPECT_EQ(Profile::instance().gender, Profile::GenderType::Female);
}

TEST_F(SettingPopupsTest, TheEffectsSummaryFollowsTheThreeAnimations) {
    // The column others sets the three settings that must not count. It is off in the maximum case
    // and on in the medium one, so a summary that looked at them would give a wrong key.
    const struct {
        bool answer, question, still, others;
        const char* key;
    } cases[] = {
        {true, true, true, false, "SETTINGS_EFFECTS_MAXIMUM"},
        {true, false, false, true, "SETTINGS_EFFECTS_MEDIUM"},
        {false, false, false, true, "SETTINGS_EFFECTS_MINIMUM"},
        {false, false, false, false, "SETTINGS_EFFECTS_MINIMUM"},
    };
    for (const auto& c : cases) {
        EffectsType effects;
        effects.animateAnswer = c.answer;
        effects.animateQuestion = c.question;
        effects.animateStillButton = c.still;
        effects.questionDelay = effects.showGenderIcons = effects.showNavigationMenu = c.others;
        EXPECT_EQ(EffectsSettings::SummaryKey(effects), c.key);
    }
}

TEST_F(SettingPopupsTest, EffectsAreStoredFromTheirRowsWhenThePopupCloses) {
    auto& popup = Open<EffectsSettings>(SettingsArt::EffectsPopup());
    // The rows are independent switches, so a tap flips its own setting: the question animation
    // goes from on to off, the gender icons from off to on, and the untouched answer animation
    // stays on.
    TapRow(popup, "AnimateQuestion");
    TapRow(popup, "ShowGenderIcons");
    // Still the old value, as the popup has not been hidden yet.
    EXPECT_TRUE(Profile::instance().effects.animateQuestion);
    popup.Hide();
    EXPECT_FALSE(Profile::instance().effects.animateQuestion);
    EXPECT_TRUE(Profile::instance().effects.showGenderIcons);
    EXPECT_TRUE(Profile::instance().effects.animateAnswer);
}

} // namespace
} // namespace tg::test
