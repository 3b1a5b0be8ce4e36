#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace tg {

// The controller of the scene "Achievements": a row per achievement of the
// scene's manager, in its order; the back key and the top bar's back button
// go to "Main".
class AchievementList : public Component {
public:
    static constexpr const char* SceneName = "Achievements";
    static constexpr const char* PreviousScene = "Main";

    Ref<SceneObject> container;
    Ref<SceneObject> popupLayer;

    void Start() override;
    void OnDestroy() override;
    void LoadPreviousScene();

private:
    Event<>::Handle backListener_ = 0;
};

} // namespace tg
