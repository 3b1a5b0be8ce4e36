/*
 * Checks how reminders are planned when the application loses focus and cleared when it gains it,
 * how a start from a notification is counted, and how the settings popup handles the permission. A
 * test sets the clock and the reminder switches in the profile, creates the manager, and moves the
 * focus; the notification service then holds the result. The manager reads the permission at a
 * focus gain, so a change made in between shows after the next one. The profile, the service, the
 * build flag and the text table are shared by the process, so the fixture resets them around a
 * test.
 */
#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/notifications/NotificationManager.h"
#include "online/notifications/NotificationPopup.h"
#include "online/notifications/NotificationTemplates.h"
#include "platform/core/Build.h"
#include "platform/core/Format.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/NotificationService.h"
#include "platform/ui/Image.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/UniversalFirebaseApp.h"

#include <gmock/gmock.h>
#include <unicode/locid.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Permission = NotificationService::Permission;

// Provides the focus changes, a settable local clock and a readable form of the scheduled list.
class NotificationManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SaveManager::SetKeys(std::string(32, 's'), std::string(64, 'r'));
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        NotificationService::Reset();
        // Default switches, 3000 energy and no energy bonuses: above the capacity of 2400, so a
        // full energy reminder appears just where a test lowers the energy.
        Profile& profile = Profile::instance();
        profile.notification = {};
        profile.energy = 3000;
        profile.energySpeedData = {};
        profile.energyCapacityData = {};
        Build::SetDebug(false);
    }
    // Undoes the shared state first, while the base fixture is still up.
    void TearDown() override {
        Build::SetDebug(false);
        NotificationService::Reset();
        LocalizationTable::Clear();
        ShellFixture::TearDown();
    }
    // Until this has been called, events for the services are dropped, so a test that reads events
    // has to call it at the right moment.
    static void Ready() {
        UniversalAnalytics::UniversalFirebaseApp::instance().CheckAndFixDependenciesAsync({});
    }
    // Takes a pointer to member, so a table row can name its switch. The others are cleared first,
    // because a new profile has some reminders on.
    static void Only(bool NotificationType::*on) {
        NotificationType& n = Profile::instance().notification;
        n = {false, false, false, false, false};
        n.*on = true;
    }
    NotificationManager& Manager() {
        NotificationManager& manager = NotificationManager::Create(scene());
        Frame();
        return manager;
    }
    void LoseFocus() {
        Engine::Get().NotifyFocus(false);
        Frame();
    }
    // A return to the application (the platform reports changes only).
    void GainFocus() {
        // A gain is reported just after a loss, so a focused application loses the focus first.
        // That step plans the reminders, and the gain behind it clears them again.
        if (Engine::Get().HasFocus()) LoseFocus();
        Engine::Get().NotifyFocus(true);
        Frame();
    }
    // "intent data at local time, repeat" of each scheduled notification.
    static std::vector<std::string> Scheduled() {
        std::vector<std::string> out;
        for (const auto& n : NotificationService::Get().Scheduled())
            out.push_back(n.intentData + " at " + Format::Date(n.fireTime, "yyyy-MM-dd HH:mm:ss") + ", repeat " +
                          (n.repeatSeconds ? std::to_string(*n.repeatSeconds) : "none"));
        return out;
    }
    // Takes the time of day as the local clock shows it on 1 January 2027 and derives UTC from it.
    // 23:30 with an offset of nine hours sets UTC to 14:30.
    void At(int hour, int minute, std::int64_t offset = 0) {
        clock->SetLocalOffset(offset);
        clock->SetUtcTicks(ticks::FromDate(2027, 1, 1, hour, minute) - offset);
    }
};

// The day is counted on the calendar and not in hours: the daily reminders fall on the next date
// even when today's hour is still ahead, as with 10:00 seen from 9:30. The weekly one falls seven
// dates later and then repeats daily, like the others.
TEST_F(NotificationManagerTest, FocusLossSchedulesEachReminderOnTheLocalCalendar) {
    const struct {
        int hour, minute;
        std::int64_t offset;
        bool NotificationType::*on;
        const char* expected;
    } cases[] = {
        {23, 30, 0, &NotificationType::eveningReminder,
         "notification_evening_reminder at 2027-01-02 19:00:00, repeat 86400"},
        {9, 30, 0, &NotificationType::morningReminder,
         "notification_morning_reminder at 2027-01-02 10:00:00, repeat 86400"},
        {0, 0, 0, &NotificationType::afternoonReminder,
         "notification_afternoon_reminder at 2027-01-02 13:00:00, repeat 86400"},
        {9, 30, 0, &NotificationType::weeklyReminder,
         "notification_week_reminder at 2027-01-08 19:00:00, repeat 86400"},
        // Local 23:30 nine hours ahead of UTC: still 19:00 the next local day.
        {23, 30, 9 * ticks::PerHour, &NotificationType::eveningReminder,
         "notification_evening_reminder at 2027-01-02 19:00:00, repeat 86400"},
    };
    NotificationManager& manager = Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        At(c.hour, c.minute, c.offset);
        Only(c.on);
        LoseFocus();
        EXPECT_THAT(Scheduled(), ElementsAre(c.expected));
        const auto& sent = NotificationService::Get().Scheduled().front();
        // Checks the absolute moment as well as the local text. The hour is taken out of the fire
        // time, put on the expected date and moved to UTC: 19:00 at nine hours ahead is 10:00 UTC
        // on 2 January.
        EXPECT_EQ(Clock::LocalToUnixSeconds(sent.fireTime),
                  ticks::ToUnixSeconds(ticks::FromDate(2027, 1, 1 + (c.on == &NotificationType::weeklyReminder ? 7 : 1),
                                                       sent.fireTime / ticks::PerHour % 24) -
                                       c.offset));
        // Clears the list, so that the next row starts from nothing.
        GainFocus();
        EXPECT_THAT(Scheduled(), IsEmpty()) << "a focus gain clears them";
    }
    (void)manager;
}

// The time is the missing energy divided by the rate. 2400 - 1800 = 600 points at 300 an hour take
// two hours from 12:00, which gives 14:00; 100 points take twenty minutes, which is under the
// hour, so nothing is planned.
TEST_F(NotificationManagerTest, TheFullEnergyReminderFiresWhenTheEnergyIsFullAndNotWithinTheHour) {
    At(12, 0);
    NotificationManager& manager = Manager();
    Only(&NotificationType::fullEnergyReminder);
    Profile& profile = Profile::instance();
    const struct {
        const char* what;
        int energy;
        float speedFactor;
        std::vector<std::string> expected;
    } cases[] = {
        // 600 points at 300 an hour.
        {"two hours away", 1800, 1, {"notification_full_energy at 2027-01-01 14:00:00, repeat none"}},
        {"twenty minutes away", 2300, 1, {}},
        {"already full", 2400, 1, {}},
        {"above the capacity", 3000, 1, {}},
        {"never, at speed 0", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        profile.energy = c.energy;
        // The factor expires a day ahead, so it holds for the whole span that is computed.
        profile.energySpeedData = {.factor = c.speedFactor, .expire = Clock::LocalTicks() + ticks::PerDay};
        LoseFocus();
        EXPECT_EQ(Scheduled(), c.expected);
        GainFocus();
    }
    (void)manager;
}

TEST_F(NotificationManagerTest, AllOnInTheTablesOrderWithTheEightParametersAndNothingWithoutPermission) {
    // Needed before the focus is lost, since the sent notifications are checked through their
    // events.
    Ready();
    At(8, 0);
    Profile::instance().energy = 1800;
    Profile::instance().notification = {true, true, true, true, true};
    Manager();
    LoseFocus();
    EXPECT_EQ(Scheduled().size(), 5u);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 5u);
    // The repeat of 86400 seconds is written as a time span of one day, 1.00:00:00.
    EXPECT_EQ(events[3],
              "send_notification Title=Time to practise! Text=" +
                  LocalizationManager::GetTranslation("CONTINUE_PLAY_NTF_TEXT_JA") +
                  " Style=BigTextStyle LargeIcon=icon_app SmallIcon=icon_continue_play "
                  "IntentData=notification_evening_reminder FireTime=1/2/2027 7:00:00 PM RepeatInterval=1.00:00:00");
    // 8:00 plus the two hours for 600 points; this reminder does not repeat, so its interval is
    // empty.
    EXPECT_THAT(events[0], ::testing::HasSubstr("FireTime=1/1/2027 10:00:00 AM RepeatInterval="));
    const auto& first = NotificationService::Get().Scheduled().front();
    EXPECT_EQ(first.channel, "full_energy");
    EXPECT_EQ(first.title, LocalizationManager::GetTranslation("FULL_ENERGY_NTF_TITLE"));
    GainFocus();

    NotificationService::Get().SetPermission(Permission::Blocked);
    // The manager takes over the new permission in this focus gain; without it the following loss
    // would still work with the old one.
    GainFocus();
    LoseFocus();
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(NotificationManagerTest, ADebugBuildFiresWithinFiveToFourteenSecondsAndRepeatsEachMinute) {
    Build::SetDebug(true);
    At(23, 30);
    Profile::instance().energy = 1800;
    // The energy reminder and two repeating ones, so both kinds are seen under the debug timing.
    Profile::instance().notification = {true, false, false, true, true};
    Manager();
    LoseFocus();
    const auto& sent = NotificationService::Get().Scheduled();
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& n : sent) {
        // Whole seconds, with the fraction cut off.
        const std::int64_t ahead = (n.fireTime - Clock::LocalTicks()) / ticks::PerSecond;
        EXPECT_GE(ahead, 5);
        EXPECT_LE(ahead, 14);
    }
    // The energy reminder is first in the table and stays a single one; the debug build shortens
    // the repeat of the others from a day to a minute.
    EXPECT_FALSE(sent[0].repeatSeconds);
    EXPECT_EQ(sent[1].repeatSeconds, 60);
    EXPECT_EQ(sent[2].repeatSeconds, 60);
}

TEST_F(NotificationManagerTest, AStartFromANotificationIsCountedOnceTheServicesAreReadyAndOnlyOnce) {
    // Set before the manager exists, because the manager asks at its start what opened the
    // application.
    NotificationService::Get().SetOpenedBy("notification_morning_reminder");
    int raised = 0;
    const auto listener = Neighbours::NotificationManagerOnStartWithNotification.Add([&] { ++raised; });
    NotificationManager& manager = Manager();
    Frames(3);
    EXPECT_EQ(raised, 0) << "waits for the services, whose events would be dropped";
    Ready();
    Frames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager.appStartedWithNotification);
    EXPECT_EQ(manager.lastNotificationIntentId, "1");
    EXPECT_THAT(Events(), ElementsAre("notification_morning_reminder"));
    // Coming back by an ordinary focus change drops the flag and does not raise the signal again.
    GainFocus();
    EXPECT_FALSE(manager.appStartedWithNotification);
    EXPECT_EQ(raised, 1);
    const std::vector<std::string> events = Events();
    // Counted by name because the focus change may add events of its own.
    EXPECT_EQ(std::count(events.begin(), events.end(), "notification_morning_reminder"), 1);
    // The signal outlives the test and the listener refers to a local variable, so it has to go
    // before the function ends.
    Neighbours::NotificationManagerOnStartWithNotification.Remove(listener);
}

// Opens the popup in the scene and reads back what its check boxes show.
class NotificationPopupTest : public NotificationManagerTest {
protected:
    NotificationPopup& Popup() {
        NotificationPopup& popup =
            NotificationPopup::CreateInstance(NotificationTemplates::NotificationPopup(), SceneObject::CreateRoot(scene(), "Layer"));
        // The marker must be set before Show, so that a ticked box displays the marked sprite.
        popup.checkboxOnSprite.pixelsPerUnit = 3; // told apart without a renderer
        popup.Show();
        Frame();
        return popup;
    }
    // Returns 3 for a ticked box, the marker set in Popup.
    static float Box(const Ref<ButtonAnimated>& box) { return box->Owner().GetComponent<Image>()->sprite.pixelsPerUnit; }
    static int SettingsOpenings() {
        // The count is read from the file that the notification service keeps, not from the popup.
        std::ifstream in(DataFolder::File(NotificationService::FileName));
        return Json::Value::parse(in)["settingsOpenings"].get<int>();
    }
};

TEST_F(NotificationPopupTest, ACheckBoxSwitchesItsReminderAndShowsItsState) {
    Manager();
    NotificationPopup& popup = Popup();
    // In a new profile the evening reminder is on and the morning one is off, so one click on each
    // covers both directions.
    EXPECT_EQ(Box(popup.eveningReminderCheckbox), 3);
    EXPECT_NE(Box(popup.morningReminderCheckbox), 3);
    popup.morningReminderCheckbox->onClick.Invoke();
    popup.eveningReminderCheckbox->onClick.Invoke();
    EXPECT_TRUE(NotificationManager::IsMorningReminderOn());
    EXPECT_FALSE(NotificationManager::IsEveningReminderOn());
    EXPECT_EQ(Box(popup.morningReminderCheckbox), 3);
    EXPECT_NE(Box(popup.eveningReminderCheckbox), 3);
    popup.Hide();
    // The permission was already granted, so closing the popup asks for nothing.
    EXPECT_EQ(NotificationService::Get().CurrentPermission(), Permission::Allowed);
}

TEST_F(NotificationPopupTest, ClosingAsksForThePermissionOnlyForAReminderThatCountsAndADenialOpensTheSettings) {
    NotificationService::Get().SetPermission(Permission::NotRequested);
    NotificationManager& manager = Manager();
    Only(&NotificationType::weeklyReminder);
    Popup().Hide();
    Frames(2);
    EXPECT_EQ(NotificationService::Get().CurrentPermission(), Permission::NotRequested) << "weekly does not count";

    // The evening reminder counts, so closing asks at once; the answer arrives some frames later,
    // which is why the pending state is checked before the frames run.
    Only(&NotificationType::eveningReminder);
    Popup().Hide();
    EXPECT_EQ(NotificationService::Get().CurrentPermission(), Permission::RequestPending);
    Frames(2);
    EXPECT_TRUE(manager.permissionGranted());

    NotificationService::Get().SetPermission(Permission::Denied);
    // Lets the manager see the denial before the popup is closed again.
    GainFocus();
    EXPECT_FALSE(manager.permissionGranted());
    Popup().Hide();
    Frames(2);
    // After a denial the popup does not ask again but opens the system settings once; the
    // permission stays as it was.
    EXPECT_EQ(SettingsOpenings(), 1);
    EXPECT_EQ(NotificationService::Get().CurrentPermission(), Permission::Denied);
    EXPECT_FALSE(manager.permissionGranted()) << "refreshed at the next focus gain";
}

} // namespace
} // namespace tg::test
