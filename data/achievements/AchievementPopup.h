#pragma once

#include "data/achievements/AchievementRecords.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"

#include <deque>

namespace tg {
class Localize;
class SceneObject;
class Text;
}

namespace tg::AchievementSystem {

// The banner of a completed achievement: it slides in from above the top edge
// of its layer, stays, and slides out; achievements that complete meanwhile
// wait in a queue and follow one after another. One per scene, under the popup
// layer; positions are anchored positions in the layer.
class AchievementPopup : public Component {
public:
    static inline Ref<AchievementPopup> instance;

    Ref<Text> iconImage; // the achievement's emoji
    Ref<Localize> nameLabel;
    Ref<Localize> descriptionLabel;
    float animationTime = 2; // seconds in and out together
    float displayTime = 2;
    Vector2 showPosition;
    Vector2 hidePosition;
    bool isAnimating = false;
    std::deque<Achievement> achievementDataList;

    // The live banner, or a new one from the template under the parent, or
    // under the scene's one popup layer without a parent; none (and an error
    // line) when the scene has no single popup layer.
    static AchievementPopup* CreateInstance(const Template& popupTemplate, SceneObject* parent);

    void Awake() override;
    void Show(const Achievement& achievement);

private:
    Task ShowWhenIdle();
    TweenHandle Move(Vector2 to, float duration, Ease ease);
};

} // namespace tg::AchievementSystem
