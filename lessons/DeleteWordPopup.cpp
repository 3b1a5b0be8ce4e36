/*
 * Shows how many words are removed and, when the button is pressed, hides itself before telling
 * the listeners of onDelete.
 */
#include "lessons/DeleteWordPopup.h"

#include "shell/localization/Localize.h"

#include <string>

namespace tg {

void DeleteWordPopup::Awake() {
    Ref<DeleteWordPopup> self(this);
    if (deleteButton) deleteButton->onClick.Add([self] { if (self) self->DeleteWord(); });
}

void DeleteWordPopup::Show(int counter, int maxValue) {
    if (statusLabel) {
        statusLabel->SetStringParameter("counter", std::to_string(counter));
        statusLabel->SetStringParameter("max", std::to_string(maxValue));
    }
    // At 4 of 5 the button works, at 5 of 5 it is disabled.
    if (deleteButton) deleteButton->interactable(counter < maxValue);
    SingletonPopup::Show();
}

void DeleteWordPopup::DeleteWord() {
    Hide();
    onDelete.Invoke();
}

} // namespace tg
