#pragma once

#include "platform/core/Event.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

class Localize;

// The exam's pass button: shows the price; confirming passes the exam.
class SkipExamPopup : public SingletonPopup<SkipExamPopup> {
public:
    Ref<Localize> description;
    Ref<ButtonAnimated> skipButton;
    Event<> OnSkip;

    void Show() override;
    void SkipButton();

    void Awake() override;
};

} // namespace tg
