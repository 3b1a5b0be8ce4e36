#pragma once

#include <functional>

namespace tg {

// The application's task on the device: sending it to the background (on a
// desktop, minimising the window).
class AppTask {
public:
    // Installed by the program once its window exists; empty in tests.
    static void SetMover(std::function<void()> mover);
    // Logs when no mover is installed.
    static void MoveTaskToBack();
};

} // namespace tg
