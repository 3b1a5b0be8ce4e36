#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Key codes the application names; the backend maps its own keys to these.
enum class Key { Unknown, Escape, Back, Return, Backspace, Space, Tab, Left, Right, Up, Down, F1, F5, F6, F7, F12 };

// Input of the current frame, in scene space (pixels, y up from the bottom-left).
// Events fed between frames, or by the backend at the start of a frame, count
// for that frame; the frame loop clears the per-frame state when it ends. The mouse is reported as one touch
// (finger 0); a touch screen's events are not also reported as mouse events.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static float mouseScrollDelta();
    static const std::vector<Touch>& touches();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    // The back key (Escape, or the Android back key) went down this frame.
    static bool BackKeyDown();
    // Whether any of the named keys went down this frame.
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // This frame's pointer changes in the order they happened (for dispatch).
    struct PointerChange {
        enum class Kind { Down, Move, Up } kind;
        int fingerId;
        Vector2 position;
    };
    static const std::vector<PointerChange>& pointerChanges();

    // Backend side.
    static void EndFrame();
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    static void Scroll(float delta);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void TextInput(const std::string& utf8);
    static void Reset();
};

} // namespace tg
