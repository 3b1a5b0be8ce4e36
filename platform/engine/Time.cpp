#include "platform/engine/Time.h"

namespace tg {

float Time::timeScale = 1.0f;
float Time::delta_ = 0;
float Time::unscaledDelta_ = 0;
double Time::time_ = 0;
double Time::realTime_ = 0;
std::int64_t Time::frames_ = 0;
bool Time::inFrame_ = false;

void Time::BeginFrame(double realSeconds) {
    unscaledDelta_ = static_cast<float>(realSeconds);
    delta_ = unscaledDelta_ * timeScale;
    inFrame_ = true;
}

void Time::Advance() {
    time_ += delta_;
    realTime_ += unscaledDelta_;
    ++frames_;
    inFrame_ = false;
}

void Time::Reset() {
    timeScale = 1.0f;
    delta_ = unscaledDelta_ = 0;
    time_ = realTime_ = 0;
    frames_ = 0;
    inFrame_ = false;
}

} // namespace tg
