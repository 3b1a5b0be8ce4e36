#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tg {

class SceneObject;

// Shrinks a popup's card (and its shadow) about the popup's centre when the
// screen is too small for it, as a landscape screen is for a tall card: the
// card keeps a margin inside the popup's full-screen root and never grows.
class PopupFit : public Component {
public:
    static constexpr float Margin = 24;

    Ref<SceneObject> card;
    std::vector<Ref<SceneObject>> followers; // scaled with the card, about the same centre

    void LateUpdate() override;

private:
    struct Kept {
        Ref<SceneObject> object;
        Vector2 position;
    };
    void Keep();

    std::vector<Kept> kept_;
    float scale_ = 1;
};

} // namespace tg
