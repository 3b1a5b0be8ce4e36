#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <optional>

namespace tg {

class Image;
class RectTransform;
class Texture;

// The dimming overlay of a tutorial step, on a full-screen image. It catches
// every touch except inside its hole, so the control under the hole can be
// used, and passes the taps it catches to the step's pointers under them.
// Set memberaneHole before the membrane's first activation: it takes the
// hole's texture and rectangle then.
class Membrane : public Component, public IRaycastFilter, public IPointerClickHandler {
public:
    Ref<Image> memberaneHole;
    // 0: the whole hole rectangle lets touches through; otherwise only where
    // the hole sprite's alpha reaches it (the sprite is the hole's shape).
    float raycastThreshold = 0;
    std::shared_ptr<Texture> texture;
    const RectTransform* holeRectTransform = nullptr;

    void Awake() override;
    // True catches the touch; false lets it through to what lies below.
    bool IsRaycastLocationValid(Vector2 point, const SceneObject& target) const override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    // The hole sprite's alpha at (u, v) of its own region, y up; none when
    // the texture is not readable.
    std::optional<float> HoleAlpha(float u, float v) const;

    Rect spriteRect_; // the sprite's region of the texture, pixels from the top-left
};

} // namespace tg
