/*
 * Writes the pass price into the text on each showing and turns a press of the skip button into
 * OnSkip.
 */
#include "lessons/SkipExamPopup.h"

#include "data/Profile.h"
#include "shell/localization/Localize.h"

#include <string>

namespace tg {

void SkipExamPopup::Awake() {
    // The listener tests this Ref first, so a press after it has gone empty does nothing.
    Ref<SkipExamPopup> self(this);
    if (skipButton) skipButton->onClick.Add([self] { if (self) self->SkipButton(); });
}

void SkipExamPopup::Show() {
    SingletonPopup::Show();
    if (description) description->SetStringParameter("coin", std::to_string(Profile::ExamPassPrice));
}

void SkipExamPopup::SkipButton() {
    // Listeners run before the popup starts to hide.
    OnSkip.Invoke();
    Hide();
}

} // namespace tg
