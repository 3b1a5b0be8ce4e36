#pragma once

#include <cstdint>

namespace tg {

// Frame time of the engine: game time is real time scaled by timeScale.
class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }
    static double realtimeSinceStartup() { return realTime_; }
    static std::int64_t frameCount() { return frames_; }
    // The frame now running, or the last one when called between frames.
    static std::int64_t currentFrame() { return inFrame_ ? frames_ : frames_ - 1; }
    static float timeScale;

    // The frame loop sets the frame's duration at its start and advances time
    // and the frame count at its end.
    static void BeginFrame(double realSeconds);
    static void Advance();
    static void Reset();

private:
    static float delta_, unscaledDelta_;
    static double time_, realTime_;
    static std::int64_t frames_;
    static bool inFrame_;
};

} // namespace tg
