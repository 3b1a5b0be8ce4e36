#pragma once

namespace tg {

// The learner's reminder switches.
struct NotificationType {
    bool fullEnergyReminder = true;
    bool morningReminder = false;
    bool afternoonReminder = false;
    bool eveningReminder = true;
    bool weeklyReminder = true;

    template <class V>
    void Fields(V& v) {
        v("fullEnergyReminder", fullEnergyReminder);
        v("morningReminder", morningReminder);
        v("afternoonReminder", afternoonReminder);
        v("eveningReminder", eveningReminder);
        v("weeklyReminder", weeklyReminder);
    }
};

} // namespace tg
