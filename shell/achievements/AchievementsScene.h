#pragma once

#include "platform/engine/Template.h"

namespace tg {

class Scene;

// The scene "Achievements": the top bar, the summary, the scrolling rows, the
// popup layer and the loader, in the learner's day or night colours.
class AchievementsScene {
public:
    static void Build(Scene& scene);
    // One row: icon disc, title, text, progress bar, reward and receive button.
    static Template AchievementListItem();
};

} // namespace tg
