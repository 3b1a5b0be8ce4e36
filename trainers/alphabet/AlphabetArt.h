#pragma once

#include "platform/engine/Template.h"

namespace tg {

class Scene;

// The finished look of the kana trainer, by day and by night in the skill's
// colour: a big kana card with its countdown (on the Listen card a play
// button instead of the kana), two rows of three-faced tiles that centre what
// they show, the marker strip and the help button; the lesson list with its
// starred rows and locks, and the result card.
class AlphabetArt {
public:
    // The scene "Alphabet" around an AlphabetManager.
    static void BuildScene(Scene& scene);
    static Template CompletePopup();
    static Template LessonPopup();
    static Template LessonRow();
};

} // namespace tg
