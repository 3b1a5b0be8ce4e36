#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

namespace tg {

class Graphic;

// Colours a selectable's target graphic is tinted with, by state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgba(200, 200, 200);
    Color disabledColor = Color::Rgba(200, 200, 200, 128);
    float colorMultiplier = 1;
};

// Base of the widgets a user operates. It reacts only while interactable and
// while every enclosing canvas group is, and shows its state by tinting the
// target graphic (by default the graphic on its own object).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    Graphic* TargetGraphic() const;

private:
    void ApplyTint(const Color& color) const;

    bool pressed_ = false;
};

} // namespace tg
