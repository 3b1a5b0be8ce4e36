#include "ServicesFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

using CrashReportServiceTest = ServicesFixture;

TEST_F(CrashReportServiceTest, CaughtFailuresBecomeNonFatalReportsCarryingTheKeysSoFar) {
    Failure::Report("Early:Update()", std::make_exception_ptr(std::runtime_error("before start")));
    Start();
    CrashReportService& crash = host().CrashReport();
    crash.SetCustomKey("CurrentScene", "Main");
    crash.SetUserId("u1");
    crash.Log("opening the level map");
    Failure::Report("Button (Button):Update()", std::make_exception_ptr(std::runtime_error("boom")));
    crash.SetCustomKey("CurrentScene", "LevelMap");
    crash.RecordException("Lesson:Start()", std::make_exception_ptr(42));

    using V = Json::Value;
    EXPECT_THAT(Records(CrashReportService::FileName),
                ElementsAre(V{{"kind", "custom_key"}, {"key", "CurrentScene"}, {"value", "Main"}},
                            V{{"kind", "user_id"}, {"value", "u1"}},
                            V{{"kind", "log"}, {"message", "opening the level map"}},
                            V{{"kind", "non_fatal"}, {"where", "Button (Button):Update()"}, {"what", "boom"},
                              {"user_id", "u1"}, {"keys", {{"CurrentScene", "Main"}}}},
                            V{{"kind", "custom_key"}, {"key", "CurrentScene"}, {"value", "LevelMap"}},
                            V{{"kind", "non_fatal"}, {"where", "Lesson:Start()"}, {"what", "unknown exception"},
                              {"user_id", "u1"}, {"keys", {{"CurrentScene", "LevelMap"}}}}));
}

TEST_F(CrashReportServiceTest, AResetServiceGivesTheReporterBack) {
    std::vector<std::string> earlier;
    const auto outer = Failure::SetReporter([&](std::string_view, std::string_view what) { earlier.emplace_back(what); });
    Start();
    Failure::Report("A:Update()", std::make_exception_ptr(std::runtime_error("recorded")));
    ServiceHost::Reset();
    Failure::Report("A:Update()", std::make_exception_ptr(std::runtime_error("handed back")));
    EXPECT_THAT(earlier, ElementsAre("handed back"));
    EXPECT_EQ(Records(CrashReportService::FileName).size(), 1u);
    Failure::SetReporter(outer);
}
