#include "shell/widgets/SwipeManager.h"

#include "platform/core/Clock.h"
#include "platform/engine/Input.h"

#include <cmath>

namespace tg {

// Pointer changes report each pointer once, in order (the mouse is finger 0);
// reading the mouse button as well would see the mouse, or the first finger,
// a second time.
void SwipeManager::Update() {
    using Kind = Input::PointerChange::Kind;
    for (const Input::PointerChange& change : Input::pointerChanges()) {
        if (change.kind == Kind::Down) {
            touchPositionStart = touchPositionEnd = change.position;
            touchTimeStart = Clock::LocalTicks();
        } else if (change.kind == Kind::Up) {
            touchPositionEnd = change.position;
            touchTimeEnd = Clock::LocalTicks();
            TestSwipe();
        }
    }
}

void SwipeManager::TestSwipe() {
    if (!interactable || ticks::ToSeconds(touchTimeEnd - touchTimeStart) > timeThreshold) return;
    const float dx = touchPositionStart.x - touchPositionEnd.x;
    if (std::abs(dx) > swipeThreshold) (dx > 0 ? OnSwipeLeft : OnSwipeRight).Invoke();
    const float dy = touchPositionStart.y - touchPositionEnd.y; // y grows upwards
    if (std::abs(dy) > swipeThreshold) (dy > 0 ? OnSwipeDown : OnSwipeUp).Invoke();
    touchPositionEnd = touchPositionStart;
}

} // namespace tg
