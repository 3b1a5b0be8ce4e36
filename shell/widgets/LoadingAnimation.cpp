#include "shell/widgets/LoadingAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TransformTween.h"

#include <algorithm>

namespace tg {

void LoadingAnimation::Awake() { sequenceList.assign(iconList.size(), nullptr); }

void LoadingAnimation::Start() {
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        Ref<SceneObject> icon = iconList[i];
        if (!icon) continue;
        const float lead = delay * static_cast<float>(i);
        auto sequence = Sequence::Create(icon);
        sequence->AppendInterval(lead)
            ->Append(TransformTween::Scale(*icon, {1.7f, 1.7f}, 0.4f)->SetEase(Ease::Linear))
            ->Append(TransformTween::Scale(*icon, {1, 1}, 0.4f)->SetEase(Ease::Linear))
            ->AppendInterval(std::max(0.0f, duration - lead))
            ->SetLoops(-1);
        sequenceList[i] = sequence;
    }
}

} // namespace tg
