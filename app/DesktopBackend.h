#pragma once

#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <map>
#include <memory>

namespace tg {

class IAudioBackend;
class SdlRenderer;
class UiSystem;

// The desktop side of the frame loop. Windowed, it turns SDL events into Input
// (the mouse as finger 0, touches as fingers 1 and up, positions in the y-up
// scene space), focus and size changes into the engine, and paces frames to
// about 60 per second on the system clock. Headless, there are no events: the
// fake clock and the frame step are a fixed 1/60 s and nothing sleeps.
class DesktopBackend final : public IFrameBackend {
public:
    static constexpr double Step = 1.0 / 60;

    DesktopBackend(SdlRenderer& renderer, UiSystem& ui, IAudioBackend& audio, bool headless);
    ~DesktopBackend() override;

    bool PollEvents() override;
    void LayoutAndDraw() override;

    // The duration of the frame about to run.
    double BeginFrame();
    // After the frame: moves the fake clock and the audio on, and sleeps off the
    // rest of a window's frame.
    void EndFrame(double frameSeconds);

private:
    void Handle(const SDL_Event& event);
    Vector2 WindowToScene(float x, float y) const;
    Vector2 TouchToScene(float x, float y) const;
    int FingerOf(SDL_FingerID id);

    SdlRenderer& renderer_;
    UiSystem& ui_;
    IAudioBackend& audio_;
    bool headless_;
    std::shared_ptr<FakeClock> clock_;
    std::chrono::steady_clock::time_point frameStart_;
    bool started_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace tg
