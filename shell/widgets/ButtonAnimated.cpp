#include "shell/widgets/ButtonAnimated.h"

#include "data/Profile.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/audio/AudioManager.h"

#include <vector>

namespace tg {
namespace {

void Play(const std::shared_ptr<const AudioClip>& clip) {
    if (clip && AudioManager::instance) AudioManager::instance->PlaySoundClip(clip);
}

// Completes a running animation so that a new one starts from the rest pose.
void CompleteRunning(const TweenHandle& tween) {
    if (tween && tween->IsActive()) tween->Complete();
}

} // namespace

void ButtonAnimated::interactable(bool value) {
    interactable_ = value;
    UpdateColors();
}

bool ButtonAnimated::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void ButtonAnimated::UpdateColors() {
    colouredInteractable_ = IsInteractable();
    const Color image = colouredInteractable_ ? defaultImageColor : disableImageColor;
    const Color text = colouredInteractable_ ? defaultTextColor : disableTextColor;
    if (backgroundImage) backgroundImage->color = image;
    if (iconImage) iconImage->color = text;
    if (labelText) labelText->color = text;
    if (labelRichText) labelRichText->color = text;
}

void ButtonAnimated::Start() {
    switch (stillAnimation) {
    case ButtonAnimationType::None: break;
    case ButtonAnimationType::WideTall: WideTallAnimation(Random::Range(0.0f, 1.0f)); break;
    case ButtonAnimationType::ZoomIn: ZoomInAnimation(); break;
    case ButtonAnimationType::Rotate: RotateAnimation(Random::Range(0.0f, 5.0f)); break;
    }
}

void ButtonAnimated::LateUpdate() {
    if (IsInteractable() != colouredInteractable_) UpdateColors();
}

void ButtonAnimated::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        if (pulseWhenClick) TweenPulse(nullptr);
        Play(pulseAudioClip);
        onClick.Invoke();
    } else {
        if (shakeWhenNotInteractable) TweenShake(nullptr);
        Play(shakeAduioClip);
        onClickWhenNotInteractable.Invoke();
    }
}

TweenHandle ButtonAnimated::ScaleSequence(std::initializer_list<ScaleStep> steps, Action action) {
    auto sequence = Sequence::Create(this);
    for (const ScaleStep& step : steps)
        sequence->Append(
            TransformTween::Scale(*this, {step.scale, step.scale}, step.duration)->SetEase(Ease::OutSine));
    if (action) sequence->OnComplete(std::move(action));
    return sequence;
}

void ButtonAnimated::TweenPulse(Action action) {
    CompleteRunning(pulseSequence);
    pulseSequence = ScaleSequence({{0.7f, 0.15f}, {1.2f, 0.15f}, {1.0f, 0.3f}}, std::move(action));
}

void ButtonAnimated::TweenHalfPulse(Action action) {
    CompleteRunning(halfPulseSequence);
    halfPulseSequence = ScaleSequence({{1.2f, 0.15f}, {1.0f, 0.3f}}, std::move(action));
}

void ButtonAnimated::TweenShake(Action action) {
    CompleteRunning(shakeSequence);
    const float x0 = Transform().anchoredPosition.x;
    const float w = Transform().Size().x;
    auto sequence = Sequence::Create(this);
    const struct {
        float offset, duration;
    } steps[] = {{-0.2f, 0.1f}, {0.2f, 0.1f}, {-0.1f, 0.15f}, {0.1f, 0.15f}, {0.0f, 0.2f}};
    for (const auto& step : steps)
        sequence->Append(
            TransformTween::AnchoredMoveX(*this, x0 + step.offset * w, step.duration)->SetEase(Ease::OutSine));
    if (action) sequence->OnComplete(std::move(action));
    shakeSequence = sequence;
}

void ButtonAnimated::CompleteAnimations() {
    CompleteRunning(stillAnimationSequence);
    CompleteRunning(pulseSequence);
    CompleteRunning(halfPulseSequence);
    CompleteRunning(shakeSequence);
}

void ButtonAnimated::CompleteIdleCycle() {
    ++idleGeneration_;
    TweenHandle running = std::move(stillAnimationSequence);
    stillAnimationSequence = nullptr;
    CompleteRunning(running);
}

std::shared_ptr<Sequence> ButtonAnimated::NewIdleCycle(Action next) {
    CompleteIdleCycle();
    auto sequence = Sequence::Create(this);
    const std::uint64_t generation = idleGeneration_;
    sequence->OnComplete([this, generation, next = std::move(next)] {
        if (generation != idleGeneration_) return;
        stillAnimationSequence = nullptr;
        next();
    });
    stillAnimationSequence = sequence;
    if (!IsInteractable() || !Profile::instance().effects.animateStillButton) {
        sequence->AppendInterval(1);
        return nullptr;
    }
    return sequence;
}

void ButtonAnimated::WideTallAnimation(float delay) {
    auto sequence = NewIdleCycle([this] { WideTallAnimation(0); });
    if (!sequence) return;
    sequence->AppendInterval(delay);
    for (Vector2 scale : {Vector2{1.05f, 0.95f}, Vector2{0.95f, 1.05f}, Vector2{1, 1}})
        sequence->Append(TransformTween::Scale(*this, scale, 1)->SetEase(Ease::Linear));
}

void ButtonAnimated::ZoomInAnimation() {
    auto sequence = NewIdleCycle([this] { ZoomInAnimation(); });
    if (!sequence) return;
    for (float scale : {1.1f, 1.0f})
        sequence->Append(TransformTween::Scale(*this, {scale, scale}, 0.25f)->SetEase(Ease::Linear));
}

void ButtonAnimated::RotateAnimation(float delay) {
    Image* target = RotateTarget();
    if (!target) {
        CompleteIdleCycle();
        return;
    }
    auto sequence = NewIdleCycle([this] { RotateAnimation(Random::Range(0.0f, 5.0f)); });
    if (!sequence) return;
    sequence->AppendInterval(delay);
    const struct {
        float degrees, duration;
    } steps[] = {{10, 0.2f}, {-10, 0.2f}, {0, 0.1f}};
    for (const auto& step : steps)
        sequence->Append(TransformTween::Rotate(*target, step.degrees, step.duration)->SetEase(Ease::Linear));
}

Image* ButtonAnimated::RotateTarget() const {
    std::vector<Image*> images;
    Owner().GetComponentsInChildren(images);
    for (Image* image : images)
        if (&image->Owner() != &Owner() && image->Enabled()) return image;
    return nullptr;
}

} // namespace tg
