#include "shell/widgets/AnswerPopIn.h"

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/CanvasGroup.h"

#include <utility>

namespace tg {
namespace {

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

} // namespace

TweenHandle AnswerPopIn::Show(Component& card, Ref<CanvasGroup> group, float delay, Action done) {
    card.Transform().localScale = {0.6f, 0.6f};
    SetAlpha(group, 0);
    return Sequence::Create(&card)
        ->AppendInterval(delay)
        ->Append(TransformTween::Scale(card, {1.2f, 1.2f}, 0.25f)
                     ->SetEase(Ease::OutSine)
                     ->OnStart([group] { SetAlpha(group, 1); }))
        ->Append(TransformTween::Scale(card, {1, 1}, 0.5f)->SetEase(Ease::OutBack))
        ->OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

TweenHandle AnswerPopIn::Hide(Component& card, Ref<CanvasGroup> group, float delay, Action done) {
    return Tween::To<float>(
               &card, [group] { return group ? group->alpha : 1.0f; }, [group](float a) { SetAlpha(group, a); }, 0.0f,
               0.25f)
        ->SetDelay(delay)
        ->SetEase(Ease::OutExpo)
        ->OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

} // namespace tg
