#include "shell/widgets/Timer.h"

#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

#include <cmath>

namespace tg {

void Timer::Start() { ResetTime(false); }

void Timer::ResetTime(bool resume) {
    StopTask(updateCoroutine);
    updateCoroutine = {};
    time = timeAmount;
    if (resume) isPaused = false;
    if (IsActiveAndEnabled()) updateCoroutine = StartTask(Countdown());
}

void Timer::AddTime(float amount) {
    timeAmount += amount;
    time += amount;
    UpdateProgress();
}

void Timer::UpdateProgress() {
    const float whole = std::ceil(time);
    if (progressText) progressText->text = Format::Text(static_cast<int>(whole));
    if (progressImage) UiTween::Fill(*progressImage, 1 / timeAmount * whole, 0.75f);
}

Task Timer::Countdown() {
    while (time > 0) {
        if (!isFocused) {
            co_await Wait::NextFrame();
            continue;
        }
        const int whole = static_cast<int>(std::ceil(time));
        if (whole != lastUpdateTime) {
            UpdateProgress();
            lastUpdateTime = whole;
        }
        co_await Wait::Seconds(0.1);
        if (!isPaused) time -= 0.1f;
    }
    UpdateProgress();
    OnTimeout.Invoke();
}

} // namespace tg
