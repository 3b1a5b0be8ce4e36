#pragma once

#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

#include <map>
#include <vector>

namespace tg {

class SceneObject;

// Delivers this frame's pointer changes to scene objects: a press goes to the
// topmost raycast target under the pointer that passes every filter on its
// path, and each event bubbles up to the first object with a handler for it.
// A click needs the release over the same click handler, without a drag.
class PointerDispatcher {
public:
    // Pixels a pointer must move before a drag begins.
    static constexpr float DragThreshold = 10.0f;

    void Dispatch();
    void Reset() { presses_.clear(); }

    // Topmost hit at a scene-space point, or null.
    static SceneObject* Raycast(Vector2 point);

private:
    struct Press {
        PointerEventData data;
        Ref<SceneObject> downHandler, clickHandler, dragHandler;
    };

    void Down(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Up(int finger, Vector2 position);
    void Scroll();

    std::map<int, Press> presses_;
};

} // namespace tg
