#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Template.h"

namespace tg {

// A hidden gesture: seven taps in a row, each within maxClickDelay of the
// one before, open the tracking-consent dialog on the scene's popup layer.
class EnableTrackingTrigger : public Component, public IPointerClickHandler {
public:
    static constexpr int ClicksToOpen = 7;

    float maxClickDelay = 5;
    Template enableTrackingPrefab;
    float timeSinceLastClick = 0;
    int totalClicks = 0;

    void Update() override;
    // Throws, opening nothing, when the scene has no single popup layer.
    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace tg
