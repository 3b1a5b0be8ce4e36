#pragma once

#include "platform/core/Event.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

class Localize;

// Removing a word from the lessons: how many are removed of the allowed
// number; at the limit it only closes.
class DeleteWordPopup : public SingletonPopup<DeleteWordPopup> {
public:
    Ref<Localize> statusLabel;
    Ref<ButtonAnimated> deleteButton;
    Event<> onDelete;

    using SingletonPopup::Show;
    void Show(int counter, int maxValue);
    void DeleteWord();

    void Awake() override;
};

} // namespace tg
