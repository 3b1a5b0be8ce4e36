#pragma once

#include "platform/engine/Template.h"

namespace tg {
class SceneObject;
}

namespace tg::AchievementSystem {

class AchievementManager;

// The achievement art: the banner of a completed achievement, in the
// colours of the learner's day or night mode when it is made.
class AchievementTemplates {
public:
    // A card that hangs from the top of its layer: the emoji in a disc, the
    // title and the text.
    static Template AchievementPopup();
    // The scene's manager with the shared table and the banner, on an object
    // "AchievementManager" under the parent. Rows for a list use rowTemplate.
    static AchievementManager& AddAchievementManager(SceneObject& parent, const Template& rowTemplate = {});
};

} // namespace tg::AchievementSystem
