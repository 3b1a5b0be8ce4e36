#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <vector>

namespace tg {

class SceneObject;

// Endless staggered pulses of a row of icons: each pulses once per
// duration + 0.8 s, icon i trailing the first by delay * i.
class LoadingAnimation : public Component {
public:
    std::vector<Ref<SceneObject>> iconList;
    float duration = 1;
    float delay = 0.2f;
    std::vector<TweenHandle> sequenceList;

    void Awake() override;
    void Start() override;
};

} // namespace tg
