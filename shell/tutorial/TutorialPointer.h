#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace tg {

class SceneObject;

// A marker of a tutorial step, placed on its target at run time and
// optionally resized to wrap it, with an endless movement (arrows) or pulse
// (finger). The membrane raises OnClick for taps on its rectangle.
class TutorialPointer : public Component {
public:
    enum class PointerAnimationType { None = 0, Left, Up, Right, Down, UpLeft, UpRight, DownLeft, DownRight, Finger };

    Ref<SceneObject> pointToObject;
    bool wrapPointToObject = false;
    float wrapHorizontalPadding = 0;
    float wrapVerticalPadding = 0;
    PointerAnimationType type = PointerAnimationType::None;
    Event<> OnClick;
    TweenHandle moveSequence;
    TweenHandle fingerSequence;

    void PointToObject(Ref<SceneObject> target);
    // Completes the running loops (back to the rest pose), moves onto the
    // target, wraps it when asked, and starts the loop of `type`.
    void InitAnimation();

    void Start() override;

private:
    void MoveTo(Vector2 world);
    // Out over 1 s and back over 0.5 s, endlessly, by the tween that `to` makes.
    TweenHandle Loop(TweenHandle (*to)(TutorialPointer&, Vector2, float), Vector2 out, Vector2 rest);
};

} // namespace tg
