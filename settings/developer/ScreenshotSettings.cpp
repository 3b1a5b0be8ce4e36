/*
 * Wires the panel's buttons to two ways of staging: a scene load, or a start card opened over the
 * current scene. Both write the display choices into the shared profile first, then open the
 * screen.
 */
#include "settings/developer/ScreenshotSettings.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/SceneLoader.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

void ScreenshotSettings::OnCreate() {
    Ref<ScreenshotSettings> self(this);
    const auto scene = [](const Ref<ButtonAnimated>& button, const char* name) {
        if (button) button->onClick.Add([name] { StageScene(name); });
    };
    scene(mainButton, "Main");
    scene(levelMapButton, "LevelMap");
    scene(trueFalseButton, "TrueFalse");
    scene(achievementsButton, "Achievements");
    // One index serves both arrays, so cardButtons and Cards must keep the same length and order.
    for (std::size_t i = 0; i < Cards.size(); ++i)
        if (cardButtons[i])
            cardButtons[i]->onClick.Add([self, i] {
                if (self) self->StageCard(Cards[i]);
            });
}

void ScreenshotSettings::StageScene(const char* scene) {
    Profile::instance().isNightMode = false;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(scene, 0);
}

void ScreenshotSettings::StageCard(const Card& card) {
    Profile& profile = Profile::instance();
    profile.isNightMode = card.nightMode;
    // A card with no transcription keeps the value already in the profile: staged after the second
    // card, the exam card still finds Phonetic.
    if (card.transcription) profile.transcripton = *card.transcription;
    // The start card is created beside this panel, under the same parent.
    SceneObject* parent = Owner().Parent();
    if (!parent) return;
    auto popup = card.exam ? Neighbours::StartExamPopup(*parent) : Neighbours::StartLessonPopup(*parent);
    if (popup) popup.Show(card.skill, card.level, card.lessonId);
}

} // namespace tg
