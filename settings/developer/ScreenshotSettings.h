#pragma once

#include "data/Dictionary.h"
#include "data/ProfileEnums.h"
#include "platform/engine/Ref.h"
#include "settings/PopupSettings.h"

#include <array>

namespace tg {

class ButtonAnimated;

// The staging panel of the screenshot keys: each button puts one screen on
// display in day or night mode, a scene or a lesson's or exam's start card.
// Nothing is saved. It has no rows, and its backdrop and close button do nothing.
class ScreenshotSettings : public settings::PopupSettings<ScreenshotSettings> {
public:
    using SkillType = ProfileEnums::SkillType;

    // A start card to stage. The lessons are ones of these levels in this
    // course; a test checks them against the dictionary.
    struct Card {
        bool exam;
        SkillType skill;
        int level, lessonId;
        bool nightMode;
        std::optional<Dictionary::TranscriptionType> transcription;
    };
    static constexpr std::array<Card, 7> Cards{{
        {false, SkillType::Learn, 3, 10, false, Dictionary::TranscriptionType::None},
        {false, SkillType::Learn, 3, 10, false, Dictionary::TranscriptionType::Phonetic},
        {true, SkillType::Listen, 1, 0, false, std::nullopt},
        {false, SkillType::Write, 5, 19, false, std::nullopt},
        {false, SkillType::Write, 4, 15, false, std::nullopt},
        {false, SkillType::Write, 4, 16, true, std::nullopt},
        {false, SkillType::Write, 4, 17, true, std::nullopt},
    }};

    Ref<ButtonAnimated> mainButton, levelMapButton;
    // In the order of Cards: learnLesson1, learnLesson2, listenExam, writeLesson1 to 4.
    std::array<Ref<ButtonAnimated>, 7> cardButtons;
    Ref<ButtonAnimated> trueFalseButton, achievementsButton;

    void StageCard(const Card& card);
    static void StageScene(const char* scene);

protected:
    void OnCreate() override;
};

} // namespace tg
