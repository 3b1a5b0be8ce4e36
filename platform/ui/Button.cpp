#include "platform/ui/Button.h"

namespace tg {

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

} // namespace tg
