/*
 * Turns the two button clicks into events for the exam and closes the popup after either one.
 */
#include "lessons/FixMistakePopup.h"


namespace tg {

void FixMistakePopup::Awake() {
    Ref<FixMistakePopup> self(this);
    if (fixMistakeButton) fixMistakeButton->onClick.Add([self] { if (self) self->FixMistake(); });
    if (continueExamButton) continueExamButton->onClick.Add([self] { if (self) self->ContinueExam(); });
}

void FixMistakePopup::Show() {
    if (fixMistakeFree) fixMistakeFree->SetActive(true);
    if (fixMistakeAds) fixMistakeAds->SetActive(false);
    SingletonPopup::Show();
}

void FixMistakePopup::FixMistake() {
    // Listeners run first, while the popup is still open.
    OnFixMistake.Invoke();
    Hide();
}

void FixMistakePopup::ContinueExam() {
    OnContinueExam.Invoke();
    Hide();
}

} // namespace tg
