#include "shell/tutorial/TutorialPointer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTween.h"

#include <iterator>

namespace tg {
namespace {

// Movement as fractions of the pointer's own width and height, by type: an
// arrow draws back from the way it points, then pokes that way.
constexpr Vector2 kOffsets[] = {
    {0, 0},         // None
    {0.5f, 0},      // Left
    {0, -0.5f},     // Up
    {-0.5f, 0},     // Right
    {0, 0.5f},      // Down
    {0.5f, -0.5f},  // UpLeft
    {-0.5f, -0.5f}, // UpRight
    {0.5f, 0.5f},   // DownLeft
    {-0.5f, 0.5f},  // DownRight
    {0, 0},         // Finger pulses instead
};

void CompleteRunning(const TweenHandle& tween) {
    if (tween && tween->IsActive()) tween->Complete();
}

} // namespace

void TutorialPointer::Start() { InitAnimation(); }

void TutorialPointer::PointToObject(Ref<SceneObject> target) {
    pointToObject = target;
    InitAnimation();
}

void TutorialPointer::InitAnimation() {
    CompleteRunning(moveSequence);
    CompleteRunning(fingerSequence);
    moveSequence = fingerSequence = nullptr;

    RectTransform& rect = Transform();
    if (pointToObject) {
        MoveTo(pointToObject->Transform().WorldPosition());
        if (wrapPointToObject) {
            Vector2 size = pointToObject->Transform().Size();
            // Negative paddings alone leave the target's size.
            if (wrapHorizontalPadding > 0 || wrapVerticalPadding > 0)
                size += Vector2{2 * wrapHorizontalPadding, 2 * wrapVerticalPadding};
            rect.SetSize(size);
        }
    }

    const auto index = static_cast<std::size_t>(type);
    const Vector2 offset = (index < std::size(kOffsets) ? kOffsets[index] : Vector2{}).Scale(rect.Size());
    if (offset.x != 0 || offset.y != 0) {
        const Vector2 rest = rect.anchoredPosition;
        moveSequence = Loop(&TransformTween::AnchoredMove<TutorialPointer>, rest + offset, rest);
    }
    if (type == PointerAnimationType::Finger)
        fingerSequence = Loop(&TransformTween::Scale<TutorialPointer>, {0.8f, 0.8f}, {1, 1});
}

void TutorialPointer::MoveTo(Vector2 world) {
    RectTransform& rect = Transform();
    const SceneObject* parent = Owner().Parent();
    const Vector2 inParent = parent ? parent->Transform().WorldToLocal(world) : world;
    rect.anchoredPosition += inParent - rect.PivotInParent();
}

TweenHandle TutorialPointer::Loop(TweenHandle (*to)(TutorialPointer&, Vector2, float), Vector2 out, Vector2 rest) {
    return Sequence::Create(this)
        ->Append(to(*this, out, 1.0f)->SetEase(Ease::OutSine))
        ->Append(to(*this, rest, 0.5f)->SetEase(Ease::OutSine))
        ->SetLoops(-1);
}

} // namespace tg
