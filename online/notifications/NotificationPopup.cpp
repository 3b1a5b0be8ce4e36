/*
 * Ties four reminder settings to four checkboxes through one table, so that wiring and painting
 * share the same rows. The settings live in NotificationManager and no copy is kept here: a click
 * flips the manager's value, then the images are painted again from it.
 */
#include "online/notifications/NotificationPopup.h"

#include "data/Profile.h"
#include "online/notifications/NotificationManager.h"
#include "platform/ui/Image.h"

#include <array>

namespace tg {
namespace {

// One row: the popup field that holds the box, and the static getter and setter of its setting. A
// new reminder needs a row here as well as its field.
struct Switch {
    Ref<ButtonAnimated> NotificationPopup::*checkbox;
    bool (*is)();
    void (*set)(bool);
};

constexpr std::array<Switch, 4> Switches{{
    {&NotificationPopup::fullEnergyCheckbox, &NotificationManager::IsFullEnergyReminderOn,
     &NotificationManager::SetFullEnergyReminder},
    {&NotificationPopup::morningReminderCheckbox, &NotificationManager::IsMorningReminderOn,
     &NotificationManager::SetMorningReminder},
    {&NotificationPopup::afternoonReminderCheckbox, &NotificationManager::IsAfternoonReminderOn,
     &NotificationManager::SetAfternoonReminder},
    {&NotificationPopup::eveningReminderCheckbox, &NotificationManager::IsEveningReminderOn,
     &NotificationManager::SetEveningReminder},
}};

} // namespace

void NotificationPopup::Awake() {
    Ref<NotificationPopup> self(this);
    for (const Switch& s : Switches)
        if (const Ref<ButtonAnimated>& box = this->*s.checkbox)
            box->onClick.Add([self, s] {
                s.set(!s.is());
                if (self) self->UpdateCheckboxes();
            });
}

void NotificationPopup::Show() {
    // Painted before the base shows the popup, since a setting may have changed while it was
    // hidden.
    UpdateCheckboxes();
    SingletonPopup::Show();
}

void NotificationPopup::Hide() {
    NotificationManager* manager = NotificationManager::instance.Get();
    // Without a manager the request is skipped, but the profile below is still saved.
    if (manager && !manager->permissionGranted() && NotificationManager::IsAnyReminderOn())
        manager->RequestPermission();
    Profile::instance().Save();
    SingletonPopup::Hide();
}

void NotificationPopup::UpdateCheckboxes() {
    for (const Switch& s : Switches) {
        const Ref<ButtonAnimated>& box = this->*s.checkbox;
        // A box left unset in the template is passed over; the others still work.
        if (!box) continue;
        if (Image* image = box->Owner().GetComponent<Image>()) image->sprite = s.is() ? checkboxOnSprite : checkboxOffSprite;
    }
}

} // namespace tg
