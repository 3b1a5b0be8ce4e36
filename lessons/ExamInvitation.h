#pragma once

#include "platform/core/Event.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/localization/Localize.h"

namespace tg {

// Base of the dialogs that invite to an exam: a text with the level filled in
// and a start button whose click raises OnStartExam, which the level map
// listens to.
template <typename T>
class ExamInvitation : public SingletonPopup<T> {
public:
    Ref<Localize> description;
    Ref<ButtonAnimated> startButton;
    Event<> OnStartExam;

    void Start() override {
        SingletonPopup<T>::Start();
        if (!startButton) return;
        Ref<ExamInvitation> self(this);
        startButton->onClick.RemoveAll();
        startButton->onClick.Add([self] {
            if (self) self->OnStartExam.Invoke();
        });
    }
};

} // namespace tg
