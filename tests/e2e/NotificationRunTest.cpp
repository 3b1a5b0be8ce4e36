/*
 * Starts the real program as if from the evening reminder, takes its focus away and quits, then
 * reads the files it leaves to see which reminders were scheduled and whether the start was
 * counted. DateAfter works out the expected dates in UTC, and the run gets TZ=UTC so that both
 * sides mean the same day.
 */
#include "BinaryFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace tg::e2e {
namespace {

// The date `days` after today in UTC, as yyyy-mm-dd.
std::string DateAfter(int days) {
    // Adding whole days of 86400 seconds is exact here, as UTC has no summer time.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + days * 86400;
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

class NotificationRun : public BinaryFixture {};

TEST_F(NotificationRun, LeavingTheApplicationSchedulesTheEveningAndWeeklyRemindersAndAStartFromOneIsCounted) {
    const auto script = Write("s.txt", "focus off\nquit\n");
    const RunResult run = RunHeadless({"--script", script.string(), "--notification", "notification_evening_reminder"},
                                      {"TZ=UTC"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(dataDir() / "notifications.json"));
    EXPECT_EQ(file["permission"], "allowed");
    EXPECT_EQ(file["channels"].size(), 2u);
    std::vector<std::string> scheduled;
    // Each reminder becomes one line of text so that a mismatch prints readably. Both repeat
    // daily; the weekly one differs in that it first fires seven days on.
    for (const auto& n : file["scheduled"])
        scheduled.push_back(n["intentData"].get<std::string>() + " " + n["fireTime"].get<std::string>() + " " +
                            n["repeatSeconds"].dump());
    // A new learner's energy is full: no full-energy reminder.
    EXPECT_THAT(scheduled, ::testing::ElementsAre("notification_evening_reminder " + DateAfter(1) + "T19:00:00 86400",
                                                  "notification_week_reminder " + DateAfter(7) + "T19:00:00 86400"));

    int opened = 0;
    std::ifstream analytics(dataDir() / "analytics.jsonl");
    // One JSON object per line. The comparison adds 1 or 0, and an event without a name counts as
    // "".
    for (std::string line; std::getline(analytics, line);)
        opened += nlohmann::json::parse(line).value("name", "") == "notification_evening_reminder";
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace tg::e2e
