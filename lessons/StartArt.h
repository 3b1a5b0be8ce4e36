#pragma once

#include "lessons/LessonArt.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "shell/frame/PopupArt.h"

#include <string>

namespace tg {

class DotSlider;
class Localize;
class SceneObject;
class Text;
class UserTopPanel;
struct FramePalette;

// The level map's doors into a run, by day and by night: the lesson and exam
// start cards (grade dots, price pill, the red, blue and green word counts, the
// leaderboard), the two exam invitations, and the leaderboard panel that the
// start and result cards share.
class StartArt {
public:
    static constexpr float UserTopHeight = 470;

    static Template StartLessonPopup();
    static Template StartExamPopup();
    static Template LevelLockedPopup();
    static Template ReadyForExamPopup();
    // A header, four rows and the loading dots, centred at `position` of the card.
    static UserTopPanel& UserTop(SceneObject& card, Vector2 position, const FramePalette& palette);

    // The parts of the start and result cards.
    // The backdrop, the card and its close cross under a fresh popup root.
    template <typename P>
    static P& Dialog(SceneObject& layer, const char* name, Vector2 size, const FramePalette& palette, SceneObject*& card) {
        SceneObject& root = PopupArt::Root(layer, name);
        P& popup = root.AddComponent<P>();
        popup.membraneButton = &PopupArt::Backdrop(root, palette);
        card = &PopupArt::Card(root, size, {0, 0}, palette);
        LessonArt::FitCard(root, *card);
        popup.closeButton = &PopupArt::CloseButton(*card, palette);
        return popup;
    }
    static SceneObject& Place(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size);
    static DotSlider& GradeDots(SceneObject& card, float y, const FramePalette& palette);
    // A caption over its value.
    static Text& Figure(SceneObject& card, const char* name, const char* key, Vector2 at, const FramePalette& palette);
    // A gold pill with the currency's symbol before the amount.
    static Text& PricePill(SceneObject& card, float y, const char* symbol, Ref<SceneObject>& panel,
                           const FramePalette& palette);
    // A coloured chip showing a count.
    static Text& CountChip(SceneObject& card, const char* name, float x, float y, Color color);
    // A result's line: its caption at the left, its value (returned) at the right.
    static Text& ScoreLine(SceneObject& card, const char* name, const char* key, float y, const FramePalette& palette);
    static Localize& Tip(SceneObject& card, float y, const FramePalette& palette);
    // The struggling, learning and mastered counts in red, blue and green.
    static void WordCounts(SceneObject& card, float y, Ref<Text>& red, Ref<Text>& blue, Ref<Text>& green);
};

} // namespace tg
