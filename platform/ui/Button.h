#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace tg {

// Invokes onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace tg
