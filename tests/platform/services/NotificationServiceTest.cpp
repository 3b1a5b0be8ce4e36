#include "ServicesFixture.h"

#include "platform/services/NotificationService.h"

#include <cstdlib>

namespace tg::test {
namespace {

using Permission = NotificationService::Permission;

class NotificationServiceTest : public ServicesFixture {
protected:
    void TearDown() override {
        unsetenv("TANGOCHO_NOTIFICATION_PERMISSION");
        NotificationService::Reset();
        ServicesFixture::TearDown();
    }
    static Json::Value File() {
        std::ifstream in(DataFolder::File(NotificationService::FileName));
        return Json::Value::parse(in);
    }
};

TEST_F(NotificationServiceTest, ThePermissionComesFromTheEnvironmentAndARequestAnswersOnALaterFrame) {
    const struct {
        const char* setting;
        Permission found, answered;
    } cases[] = {
        {nullptr, Permission::Allowed, Permission::Allowed},
        {"not_requested", Permission::NotRequested, Permission::Allowed},
        {"denied_forever", Permission::DeniedForever, Permission::DeniedForever},
        {"blocked", Permission::Blocked, Permission::Blocked},
        {"request_pending", Permission::Allowed, Permission::Allowed}, // not a state to start in
        {"nonsense", Permission::Allowed, Permission::Allowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        if (c.setting) setenv("TANGOCHO_NOTIFICATION_PERMISSION", c.setting, 1);
        else unsetenv("TANGOCHO_NOTIFICATION_PERMISSION");
        NotificationService::Reset();
        NotificationService& service = NotificationService::Get();
        EXPECT_EQ(service.CurrentPermission(), c.found);
        service.RequestPermission();
        EXPECT_EQ(service.CurrentPermission(), Permission::RequestPending);
        EXPECT_EQ(File()["permission"], "request_pending");
        Frame();
        EXPECT_EQ(service.CurrentPermission(), c.answered);
        EXPECT_EQ(File()["permission"], NotificationService::PermissionName(c.answered));
    }
}

TEST_F(NotificationServiceTest, ABatchWritesTheFileOnceWithEveryNotificationAndTheSettingsVisits) {
    NotificationService& service = NotificationService::Get();
    {
        NotificationService::Batch batch(service);
        service.Send({.channel = "continue_play", .intentData = "a", .fireTime = ticks::FromDate(2027, 1, 2, 19)});
        service.Send({.channel = "full_energy", .intentData = "b", .fireTime = ticks::FromDate(2027, 1, 2, 11)});
        EXPECT_FALSE(DataExists(NotificationService::FileName));
    }
    service.OpenSettings();
    const Json::Value file = File();
    EXPECT_EQ(file["settingsOpenings"], 1);
    ASSERT_EQ(file["scheduled"].size(), 2u);
    EXPECT_EQ(file["scheduled"][0]["id"], 1);
    EXPECT_EQ(file["scheduled"][1]["id"], 2);
    EXPECT_EQ(file["scheduled"][0]["fireTime"], "2027-01-02T19:00:00");
    EXPECT_EQ(file["scheduled"][0]["fireTimeUnix"], ticks::ToUnixSeconds(ticks::FromDate(2027, 1, 2, 19)));
    EXPECT_TRUE(file["scheduled"][0]["repeatSeconds"].is_null());
    service.CancelAll();
    EXPECT_TRUE(File()["scheduled"].empty());
}

TEST_F(NotificationServiceTest, AStartFromANotificationTakesItsIdFromTheLastRunsFileElseOne) {
    WriteData(NotificationService::FileName,
              R"({"scheduled": [{"id": 4, "intentData": "notification_week_reminder"},
                                {"id": "7", "intentData": "notification_evening_reminder"}]})");
    NotificationService& service = NotificationService::Get();
    service.SetOpenedBy("notification_week_reminder");
    ASSERT_TRUE(service.LastOpened());
    EXPECT_EQ(service.LastOpened()->id, 4);
    EXPECT_EQ(service.LastOpened()->intentData, "notification_week_reminder");
    for (std::string_view text : {"", "[]", "{\"scheduled\": 3}", "{\"scheduled\": [1, {\"id\": -2}]}", "{"})
        EXPECT_EQ(NotificationService::IdIn(text, "notification_week_reminder"), 1) << text;
    EXPECT_EQ(NotificationService::IdIn(R"({"scheduled": [{"id": "7", "intentData": "x"}]})", "x"), 1);
}

} // namespace
} // namespace tg::test
