#pragma once

namespace tg {

class SceneObject;

// The three-dot wait of the account, transfer and message dialogs: each child
// of the panel in turn swells to 1.7 and back twice, and the round starts
// again while the panel stays shown. Hiding the panel ends the loop.
class LoadingDots {
public:
    static constexpr float Scale = 1.7f;
    static constexpr float Duration = 0.4f;

    static void ShowLoading(SceneObject& panel);
};

} // namespace tg
