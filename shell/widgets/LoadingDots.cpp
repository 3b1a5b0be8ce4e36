#include "shell/widgets/LoadingDots.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/engine/TweenManager.h"

namespace tg {

void LoadingDots::ShowLoading(SceneObject& panel) {
    Ref<SceneObject> self(&panel);
    const auto& children = panel.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& dot = *children[i];
        TweenManager::Get().KillAll(Ref<Object>(&dot), true);
        TweenHandle tween = TransformTween::Scale(dot, {Scale, Scale}, Duration)
                                ->SetDelay(0.6f + 0.2f * static_cast<float>(i + 1))
                                ->SetLoops(2, LoopType::Yoyo)
                                ->SetEase(Ease::Linear);
        if (i + 1 == children.size())
            tween->OnComplete([self] {
                if (self && self->ActiveSelf()) ShowLoading(*self);
            });
    }
    panel.SetActive(true);
}

} // namespace tg
