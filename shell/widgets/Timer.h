#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace tg {

class Image;
class Text;

// The countdown of a question: a fill and a whole-second label, ticking in
// steps of 0.1 s. It counts ticks, not clock time, and freezes while the
// application has no focus.
class Timer : public Component {
public:
    Ref<Image> progressImage;
    Ref<Text> progressText;
    float timeAmount = 10;
    float time = 0;
    int lastUpdateTime = -1; // the whole seconds last shown
    Event<> OnTimeout;
    bool isPaused = false;
    bool isFocused = true;
    TaskHandle updateCoroutine;

    // Restarts from timeAmount; `resume` also clears the pause. The display
    // waits for the countdown's next whole second.
    void ResetTime(bool resume);
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    // Raises both the full and the remaining time, so that the time spent stays.
    void AddTime(float amount);
    void UpdateProgress();

    void Start() override;
    void OnApplicationFocus(bool focused) override { isFocused = focused; }

private:
    Task Countdown();
};

} // namespace tg
