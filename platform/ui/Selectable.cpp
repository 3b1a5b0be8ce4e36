#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/Graphic.h"

namespace tg {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    for (const auto& c : Owner().Components())
        if (auto* g = ComponentKind::As<Graphic>(*c, ComponentKind::Graphic)) return g;
    return nullptr;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::ApplyTint(const Color& color) const {
    if (transition != Transition::ColorTint) return;
    if (Graphic* g = TargetGraphic()) {
        const float k = colors.colorMultiplier;
        g->tint = {color.r * k, color.g * k, color.b * k, color.a * k};
    }
}

// Each frame, so that a canvas group turning non-interactable shows at once.
void Selectable::LateUpdate() {
    if (!IsInteractable()) {
        pressed_ = false;
        ApplyTint(colors.disabledColor);
    } else {
        ApplyTint(pressed_ ? colors.pressedColor : colors.normalColor);
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint(colors.normalColor);
}

} // namespace tg
