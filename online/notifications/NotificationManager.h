#pragma once

#include "platform/engine/Task.h"
#include "shell/frame/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tg {

class Scene;

// The reminders the learner switched on, as local notifications: scheduled
// whenever the application loses focus and all removed whenever focus
// changes, so they exist only while the application is in the background. A
// start or a return from a notification not seen before raises
// Neighbours::NotificationManagerOnStartWithNotification.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr std::int64_t minFireDelaySeconds = 3600;
    static constexpr const char* FullEnergyChannelId = "full_energy";
    static constexpr const char* ContinuePlayChannelId = "continue_play";

    bool appStartedWithNotification = false;
    std::string lastNotificationIntentId;

    // The kept manager, made in the persistent scene.
    static NotificationManager& Create(Scene& persistent);

    bool permissionGranted() const { return permissionGranted_; }
    // Asks for the permission to post; a plain denial opens the settings instead.
    void RequestPermission();

    static bool IsFullEnergyReminderOn();
    static bool IsMorningReminderOn();
    static bool IsAfternoonReminderOn();
    static bool IsEveningReminderOn();
    static bool IsWeeklyReminderOn();
    // The caller saves the profile.
    static void SetFullEnergyReminder(bool on);
    static void SetMorningReminder(bool on);
    static void SetAfternoonReminder(bool on);
    static void SetEveningReminder(bool on);
    static void SetWeeklyReminder(bool on);
    // Any reminder but the weekly one.
    static bool IsNotificationOn();
    static bool IsAnyReminderOn() { return IsNotificationOn(); }

    void Start() override;
    void OnApplicationFocus(bool focused) override;

    // What the focus loss schedules, for the tests: the reminders in order.
    void ScheduleNotificationList();

private:
    struct Reminder;
    void ScheduleNotification(const Reminder& reminder, std::int64_t fireTime, std::optional<std::int64_t> repeat,
                              const char* channel);
    void CheckLaunchIntentWhenReady();
    Task WaitForServicesThenCheck();
    void CheckLaunchIntent();
    void RefreshPermission();
    Task RequestPermissionTask();

    bool permissionGranted_ = false;
    TaskHandle launchCheck_;
    TaskHandle permissionRequest_;
};

} // namespace tg
