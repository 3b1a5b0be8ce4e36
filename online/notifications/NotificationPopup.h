#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

// The learner's four reminder switches (the weekly one is the developer
// panel's). Each box's own image shows its state. Closing the dialog with a
// reminder on and no permission asks for it, and saves the profile.
class NotificationPopup : public SingletonPopup<NotificationPopup> {
public:
    Ref<ButtonAnimated> fullEnergyCheckbox, morningReminderCheckbox, afternoonReminderCheckbox,
        eveningReminderCheckbox;
    Sprite checkboxOnSprite, checkboxOffSprite;

    void Awake() override;
    void Show() override;
    void Hide() override;

private:
    void UpdateCheckboxes();
};

} // namespace tg
