/*
 * Turns the reminder switches in the profile into local notifications and detects when one of them
 * opened the application. Start registers the channels that the notifications name, then reads the
 * permission and checks the launch. Each focus change first cancels everything; losing focus
 * schedules the list afresh, while gaining it repeats the permission read and the launch check.
 * Scheduling and launch check both rely on the cached permissionGranted_, so it has to be
 * refreshed before them.
 */
#include "online/notifications/NotificationManager.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/NotificationService.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TranslationKey.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"

#include <array>
#include <chrono>

namespace tg {

namespace {

using Permission = NotificationService::Permission;

bool ServicesReady() { return UniversalAnalytics::UniversalFirebaseApp::instance().isReady(); }

// Returns a reference into the profile itself, so what a setter writes is what the next
// ScheduleNotificationList reads.
NotificationType& Switches() { return Profile::instance().notification; }

// How long the launch check waits for the analytics service at start, whose
// events are dropped until it is ready; a service that never becomes ready
// does not keep the check from running.
constexpr double ServicesWaitSeconds = 5;

} // namespace

// One row of the schedule table. `on` is a pointer to member, which lets a single loop test a
// different profile switch for each row.
struct NotificationManager::Reminder {
    bool NotificationType::*on;
    const char* channel;
    const char* titleKey;
    bool fullEnergy; // the full-energy texts, else the course's reminder text
    const char* smallIcon;
    const char* intentData;
    int days, hour; // from today's midnight; unused for the full energy
};

NotificationManager& NotificationManager::Create(Scene& persistent) {
    SceneObject& object = SceneObject::CreateRoot(persistent, "NotificationManager");
    // The object stays inactive until isPersistant is set, so that activation finds the flag
    // already in place.
    object.SetActive(false);
    auto& manager = object.AddComponent<NotificationManager>();
    manager.isPersistant = true;
    object.SetActive(true);
    return manager;
}

bool NotificationManager::IsFullEnergyReminderOn() { return Switches().fullEnergyReminder; }
bool NotificationManager::IsMorningReminderOn() { return Switches().morningReminder; }
bool NotificationManager::IsAfternoonReminderOn() { return Switches().afternoonReminder; }
bool NotificationManager::IsEveningReminderOn() { return Switches().eveningReminder; }
bool NotificationManager::IsWeeklyReminderOn() { return Switches().weeklyReminder; }
void NotificationManager::SetFullEnergyReminder(bool on) { Switches().fullEnergyReminder = on; }
void NotificationManager::SetMorningReminder(bool on) { Switches().morningReminder = on; }
void NotificationManager::SetAfternoonReminder(bool on) { Switches().afternoonReminder = on; }
void NotificationManager::SetEveningReminder(bool on) { Switches().eveningReminder = on; }
void NotificationManager::SetWeeklyReminder(bool on) { Switches().weeklyReminder = on; }

bool NotificationManager::IsNotificationOn() {
    const NotificationType& s = Switches();
    return s.fullEnergyReminder || s.morningReminder || s.afternoonReminder || s.eveningReminder;
}

void NotificationManager::Start() {
    NotificationService& service = NotificationService::Get();
    {
        NotificationService::Batch batch(service);
        service.RegisterChannel({FullEnergyChannelId, LocalizationManager::GetTranslation("FULL_ENERGY_CHANNEL_NAME"),
                                 LocalizationManager::GetTranslation("FULL_ENERGY_CHANNEL_DESCRIPTION"), 2, true, 1});
        service.RegisterChannel({ContinuePlayChannelId,
                                 LocalizationManager::GetTranslation("CONTINUE_PLAY_CHANNEL_NAME"),
                                 LocalizationManager::GetTranslation("CONTINUE_PLAY_CHANNEL_DESCRIPTION"), 4, true, 1});
    }
    RefreshPermission();
    CheckLaunchIntentWhenReady();
}

void NotificationManager::OnApplicationFocus(bool focused) {
    NotificationService& service = NotificationService::Get();
    {
        NotificationService::Batch batch(service);
        // Cancelling comes before scheduling, so repeated focus losses replace the list instead of
        // piling up duplicates. On a focus gain it is the only step in the batch.
        service.CancelAll();
        // Works with the permission as last refreshed; a change made since then counts only after
        // the next focus gain.
        if (!focused) ScheduleNotificationList();
    }
    if (!focused) return;
    RefreshPermission();
    CheckLaunchIntentWhenReady();
}

void NotificationManager::RefreshPermission() {
    // Any state other than Allowed, a pending request included, counts as not granted.
    permissionGranted_ = NotificationService::Get().CurrentPermission() == Permission::Allowed;
}

void NotificationManager::ScheduleNotificationList() {
    if (!permissionGranted_) return;
    static constexpr std::array<Reminder, 5> Reminders{{
        {&NotificationType::fullEnergyReminder, FullEnergyChannelId, "FULL_ENERGY_NTF_TITLE", true,
         "icon_full_energy", "notification_full_energy", 0, 0},
        {&NotificationType::morningReminder, ContinuePlayChannelId, "CONTINUE_PLAY_NTF_TITLE", false,
         "icon_continue_play", "notification_morning_reminder", 1, 10},
        {&NotificationType::afternoonReminder, ContinuePlayChannelId, "CONTINUE_PLAY_NTF_TITLE", false,
         "icon_continue_play", "notification_afternoon_reminder", 1, 13},
        {&NotificationType::eveningReminder, ContinuePlayChannelId, "CONTINUE_PLAY_NTF_TITLE", false,
         "icon_continue_play", "notification_evening_reminder", 1, 19},
        {&NotificationType::weeklyReminder, ContinuePlayChannelId, "CONTINUE_PLAY_NTF_TITLE", false,
         "icon_continue_play", "notification_week_reminder", 7, 19},
    }};
    const Profile& profile = Profile::instance();
    // The remainder taken from this value below is made non-negative by adding a day and reducing
    // again, so a negative tick count would also round down to its own midnight.
    const std::int64_t now = Clock::LocalTicks();
    // Local ticks count the wall clock, so these sums are calendar times: a
    // day that changes the clock still fires at the hour named.
    const std::int64_t today = now - (now % ticks::PerDay + ticks::PerDay) % ticks::PerDay;
    for (const Reminder& reminder : Reminders) {
        if (!(profile.notification.*reminder.on)) continue;
        if (reminder.fullEnergy) {
            // Without a positive refill speed the energy is never full again.
            if (!(profile.GetEnergyRefillSpeed(0) > 0)) continue;
            // With a capacity of 20 and 14 left, 6 are missing and the reminder is due when those
            // 6 have refilled. It is sent without a repeat, since the energy fills up once.
            const int missing = profile.GetEnergyMaxCapacity(0) - profile.energy;
            ScheduleNotification(reminder, profile.GetEnergyAutoRefillDateTime(missing), std::nullopt,
                                 reminder.channel);
        } else {
            // Leaving at 15:20 puts the morning row (1 day, hour 10) at 10:00 tomorrow, and it
            // then repeats every 86400 seconds. Counting from midnight makes the hour independent
            // of when the application was left.
            ScheduleNotification(reminder, today + reminder.days * ticks::PerDay + reminder.hour * ticks::PerHour,
                                 ticks::PerDay / ticks::PerSecond, reminder.channel);
        }
    }
}

void NotificationManager::ScheduleNotification(const Reminder& reminder, std::int64_t fireTime,
                                               std::optional<std::int64_t> repeat, const char* channel) {
    // Both sides are in Unix seconds, so the delay is real elapsed time even across a clock
    // change. A reminder due in exactly 3600 seconds or less, or already past, is dropped together
    // with its repeats until the next focus loss. In practice this concerns the full energy: the
    // earliest course reminder is at 10:00 tomorrow, many hours away even from just before
    // midnight.
    if (Clock::LocalToUnixSeconds(fireTime) - Clock::UnixSeconds() <= minFireDelaySeconds) return;
    if (Build::IsDebug()) {
        // Runs after the delay test, so a debug build shows the same selection of reminders, only
        // seconds after leaving. A reminder without a repeat stays without one.
        fireTime = Clock::LocalTicks() + Random::Range(5, 15) * ticks::PerSecond;
        if (repeat) repeat = 60;
    }
    NotificationService::Notification notification;
    notification.channel = channel;
    notification.title = LocalizationManager::GetTranslation(reminder.titleKey);
    notification.text = LocalizationManager::GetTranslation(reminder.fullEnergy ? std::string("FULL_ENERGY_NTF_TEXT")
                                                                                : Constants::TranslationKey::ContinuePlayNtfText());
    notification.smallIcon = reminder.smallIcon;
    notification.largeIcon = "icon_app";
    notification.style = "BigTextStyle";
    notification.intentData = reminder.intentData;
    notification.fireTime = fireTime;
    notification.repeatSeconds = repeat;
    // The event records the scheduling, not the display, so it is logged again at each focus loss.
    // Without the service the event is skipped but the notification is still sent.
    if (ServicesReady()) {
        using UniversalAnalytics::Parameter;
        UniversalAnalytics::UniversalFirebaseAnalytics::instance().LogEvent(
            "send_notification", {Parameter("Title", notification.title), Parameter("Text", notification.text),
                                  Parameter("Style", notification.style),
                                  Parameter("LargeIcon", notification.largeIcon),
                                  Parameter("SmallIcon", notification.smallIcon),
                                  Parameter("IntentData", notification.intentData),
                                  Parameter("FireTime", Format::CultureDateTime(fireTime)),
                                  Parameter("RepeatInterval", repeat ? Format::Duration(*repeat) : std::string())});
    }
    // The move empties the notification, so this must stay after the event that reads its fields.
    NotificationService::Get().Send(std::move(notification));
}

// Analytics drops what is logged before its service is ready, which at start
// is a frame or more away: the check waits for it, once.
void NotificationManager::CheckLaunchIntentWhenReady() {
    // Start and a focus gain can both arrive while the service is not ready; the wait already
    // running serves both, so the check is not run twice.
    if (launchCheck_.IsRunning()) return;
    if (ServicesReady()) return CheckLaunchIntent();
    launchCheck_ = StartTask(WaitForServicesThenCheck());
}

Task NotificationManager::WaitForServicesThenCheck() {
    // The steady clock keeps the limit at five seconds even if the wall clock is changed
    // meanwhile. When time runs out the check still runs, and CheckLaunchIntent asks again whether
    // it can log.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(ServicesWaitSeconds);
    co_await Wait::Until([until] { return ServicesReady() || std::chrono::steady_clock::now() >= until; });
    CheckLaunchIntent();
}

void NotificationManager::CheckLaunchIntent() {
    // Returns without touching the flag or the remembered id, so the same notification can still
    // be recognised once the permission is granted.
    if (!permissionGranted_) return;
    // On this platform the opening notification is always known, so there
    // is no launch extra to fall back on.
    const std::optional<NotificationService::Opened>& opened = NotificationService::Get().LastOpened();
    const std::string id = opened ? std::to_string(opened->id) : std::string();
    // The service may go on reporting the same notification. If 7 opened the application, the
    // first check raises the event; a later focus gain that still finds 7 only clears the flag.
    // Nothing opened gives an empty id and ends here as well.
    if (id.empty() || id == lastNotificationIntentId) {
        appStartedWithNotification = false;
        return;
    }
    // The id and the flag are set before the event is raised, so listeners see the new state and a
    // check started from one of them finds this id already handled.
    lastNotificationIntentId = id;
    appStartedWithNotification = true;
    Neighbours::NotificationManagerOnStartWithNotification.Invoke();
    if (ServicesReady()) UniversalAnalytics::UniversalFirebaseAnalytics::instance().LogEvent(opened->intentData, {});
}

void NotificationManager::RequestPermission() {
    // A second call while the prompt is still open is ignored, so only one task polls for the
    // answer.
    if (permissionRequest_.IsRunning()) return;
    permissionRequest_ = StartTask(RequestPermissionTask());
}

Task NotificationManager::RequestPermissionTask() {
    NotificationService& service = NotificationService::Get();
    if (service.CurrentPermission() == Permission::Denied) {
        // Asked once and refused: the system shows no second prompt.
        service.OpenSettings();
        // Nothing is refreshed on this path: a change made in the settings is picked up by
        // OnApplicationFocus when the learner returns.
        co_return;
    }
    // The answer arrives later, so the task looks once per frame until the request is no longer
    // pending, and only then updates the cached permission.
    service.RequestPermission();
    while (NotificationService::Get().CurrentPermission() == Permission::RequestPending) co_await Wait::NextFrame();
    RefreshPermission();
}

} // namespace tg
