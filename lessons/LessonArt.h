#pragma once

#include "data/Profile.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"

namespace tg {

class Lesson;
class Progress;
struct FramePalette;

// The finished look of the lesson screens, by day and by night in the skill's
// colour: a header with the title, the marker strip, the rounded word card
// with its countdown, a two-column grid of six answer cards that light green
// or red, the help button, and the result card.
class LessonArt {
public:
    // A white shape recoloured into a sprite of its own, for widgets that
    // change their look by sprite.
    static Sprite Tinted(const Sprite& white, Color color);
    // Builds a lesson scene around a screen of class T.
    template <typename T>
    static void BuildScreen(Scene& scene) {
        SceneObject& screen = Root(scene);
        Wire(screen, screen.AddComponent<T>());
    }
    static Template LessonCompletePopup();
    // The marker strip of a run on its placed object: rings for the words to
    // come, a disc in the skill's colour for the current one, green or red for
    // those answered.
    static Progress& ProgressStrip(SceneObject& strip, const FramePalette& palette, Color skill, float markerSize);
    // Keeps a popup's card (made by PopupArt::Card) inside a small screen.
    static void FitCard(SceneObject& root, SceneObject& card);

private:
    // The inactive root under the scene's canvas: its components wake once all is wired.
    static SceneObject& Root(Scene& scene);
    static void Wire(SceneObject& screen, Lesson& lesson);
};

} // namespace tg
