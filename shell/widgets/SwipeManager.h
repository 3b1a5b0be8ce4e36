#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace tg {

// Quick horizontal and vertical swipes of a pointer (the mouse or a finger):
// more than swipeThreshold pixels within timeThreshold seconds. A diagonal
// swipe can raise one horizontal and one vertical event.
class SwipeManager : public Component {
public:
    float swipeThreshold = 50; // pixels
    float timeThreshold = 0.3f; // seconds
    bool interactable = true;
    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

    // Scene space; local clock ticks.
    Vector2 touchPositionStart;
    Vector2 touchPositionEnd;
    std::int64_t touchTimeStart = 0;
    std::int64_t touchTimeEnd = 0;

    void Update() override;

private:
    void TestSwipe();
};

} // namespace tg
