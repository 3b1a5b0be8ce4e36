/*
 * Gives the settings tests a common start, with English texts, a fixed screen size, known Profile
 * values and no saved file, and helpers that make popups, tap rows and run frames. The Profile,
 * the texts and the save keys are shared by the whole process, so derived fixtures call this SetUp
 * before their own steps and this TearDown after them.
 */
#pragma once

#include "tests/shell/frame/FrameFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Canvas.h"
#include "settings/PopupSettings.h"
#include "settings/PopupSettingsElement.h"
#include "shell/widgets/ButtonAnimated.h"

#include <filesystem>
#include <string>

namespace tg::test {

// Engine frames on the fake clock over the shipped texts, with a profile
// whose settings are the new learner's. Popups are made under a layer of
// their own.
class SettingsFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Resources::AddRoot(tg::Build::GeneratedDir()); // the icon sheet
        SaveManager::SetKeys("settings-test-key-0123456789abcd", "");
        // A failed load ends this SetUp at once; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        Engine::Get().SetScreenSize({1080, 1920});
        // The Profile is a single object that earlier tests may have changed, so the values are
        // written back one by one.
        Profile& p = Profile::instance();
        p.language = Dictionary::LanguageType::English;
        p.course = Dictionary::LanguageType::Japanese;
        p.transcripton = Dictionary::TranscriptionType::Phonetic;
        p.speaker = Profile::SpeakerType::Hakuren;
        p.speakerSpeed = 0;
        p.volume = {};
        p.effects = {};
        p.music = Profile::MusicType::Random;
        p.nick = "Student";
        p.gender = Profile::GenderType::Female;
        p.isMusicMute = false;
        p.isNightMode = false;
        p.isFirstTimeStart = false;
        p.user.clear();
        p.dictionaryVersion = "1";
        // A file left by an earlier test would look like a save made by this one. Removing a file
        // that does not exist is no error.
        std::filesystem::remove(ProfileFile());
    }
    void TearDown() override {
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }

    static std::filesystem::path ProfileFile() { return DataFolder::Path() / "profile.crypt"; }

    // Made on the first call and then reused, so popups of one test share a layer. GoogleTest
    // creates a new fixture object for each test, so the pointer starts out null again.
    SceneObject& Layer() {
        if (!layer_) {
            SceneObject& canvas = SceneObject::CreateRoot(scene(), "Canvas");
            canvas.AddComponent<Canvas>();
            layer_ = &SceneObject::Create(canvas, "PopupLayer");
            layer_->Transform().Stretch();
        }
        return *layer_;
    }
    template <class P>
    P& Make(const Template& popupTemplate) {
        return P::CreateInstance(popupTemplate, Layer());
    }
    // A tap as the pointer dispatcher gives it: refused while not interactable.
    static void Tap(ButtonAnimated& button) {
        PointerEventData data;
        button.OnPointerClick(data);
    }
    // Compares the value exactly, with case, unlike the popup's own GetValue and SetValue. Gives
    // null when no row matches.
    static settings::PopupSettingsElement* Row(settings::PopupSettingsBase& popup, const std::string& value) {
        for (const auto& element : popup.valueList)
            if (element && element->value == value) return element.Get();
        return nullptr;
    }
    static void TapRow(settings::PopupSettingsBase& popup, const std::string& value) {
        settings::PopupSettingsElement* row = Row(popup, value);
        // Leaves only TapRow on failure, so the null row is not used, while the calling test
        // carries on.
        ASSERT_TRUE(row) << value;
        Tap(*row->Button());
    }
    void Advance(double seconds) {
        // Counts sixty frames to a second. Adding 0.5 rounds to the nearest frame, so a product
        // that falls slightly short of a whole number does not lose one: 0.9 seconds gives 54
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Tick();
    }

private:
    SceneObject* layer_ = nullptr;
};

} // namespace tg::test
