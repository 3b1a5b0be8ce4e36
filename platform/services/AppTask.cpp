#include "platform/services/AppTask.h"

#include "platform/core/Log.h"

namespace tg {
namespace {
std::function<void()>& Mover() {
    static std::function<void()> mover;
    return mover;
}
} // namespace

void AppTask::SetMover(std::function<void()> mover) { Mover() = std::move(mover); }

void AppTask::MoveTaskToBack() {
    if (Mover())
        Mover()();
    else
        Log::Info("AppTask:MoveTaskToBack() no window to send to the background");
}

} // namespace tg
