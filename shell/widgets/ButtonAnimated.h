#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace tg {

class AudioClip;
class Image;
class Text;

// The application's button: an endless idle animation, a pulse and a sound on
// a click, a shake and another sound on a click while not interactable, and
// colours for both states. It is not interactable while its own flag is off or
// while an enclosing canvas group is not interactable.
class ButtonAnimated : public Component, public IPointerClickHandler {
public:
    enum class ButtonAnimationType { None = 0, WideTall = 1, ZoomIn = 2, Rotate = 3 };
    using Action = std::function<void()>;

    std::shared_ptr<const AudioClip> pulseAudioClip;
    std::shared_ptr<const AudioClip> shakeAduioClip;
    ButtonAnimationType stillAnimation = ButtonAnimationType::None;
    bool pulseWhenClick = true;
    bool shakeWhenNotInteractable = true;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> labelText;
    Ref<Text> labelRichText;
    Color defaultImageColor = Color::Rgba(244, 131, 125);
    Color defaultTextColor = Color::Rgba(255, 255, 255);
    Color disableImageColor = Color::Rgba(204, 204, 204);
    Color disableTextColor = Color::Rgba(136, 136, 136);
    Event<> onClick;
    Event<> onClickWhenNotInteractable;
    TweenHandle stillAnimationSequence;
    TweenHandle pulseSequence;
    TweenHandle halfPulseSequence;
    TweenHandle shakeSequence;

    // The button's own flag; IsInteractable() adds the canvas groups.
    bool interactable() const { return interactable_; }
    void interactable(bool value);
    bool IsInteractable() const;
    void UpdateColors();

    void Start() override;
    // Recolours when an enclosing canvas group changed the state.
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& eventData) override;

    void TweenPulse(Action action);
    void TweenHalfPulse(Action action);
    void TweenShake(Action action);
    void CompleteAnimations();

    void WideTallAnimation(float delay);
    void ZoomInAnimation();
    void RotateAnimation(float delay);

private:
    // Scale steps of one click animation, all OutSine.
    struct ScaleStep {
        float scale, duration;
    };
    TweenHandle ScaleSequence(std::initializer_list<ScaleStep> steps, Action action);
    // Completes the running idle cycle and makes the next one, which calls
    // `next` at its end. While the button rests (not interactable, or idle
    // motion switched off by the learner) the cycle is a 1-second wait and
    // null is returned; otherwise the caller fills the returned sequence.
    std::shared_ptr<Sequence> NewIdleCycle(Action next);
    void CompleteIdleCycle();
    Image* RotateTarget() const;

    bool interactable_ = true;
    bool colouredInteractable_ = true; // the state UpdateColors last showed
    // Bumped whenever an idle cycle is replaced, so that the replaced cycle's
    // completion does not start a second loop.
    std::uint64_t idleGeneration_ = 0;
};

} // namespace tg
