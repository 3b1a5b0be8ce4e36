#include "ServicesFixture.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

using namespace tg;
using namespace tg::test;

using ServiceHostTest = ServicesFixture;

TEST_F(ServiceHostTest, TheCheckReportsOnTheNextFrameAndStartsTheService) {
    std::optional<DependencyStatus> status;
    host().CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);
    EXPECT_FALSE(host().Started());
    Frame();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(host().Started());
}

TEST_F(ServiceHostTest, TheEnvironmentSwitchMakesTheCheckFailAndKeepsEverythingOff) {
    struct Case {
        const char* setting; // null: unset
        DependencyStatus status;
    };
    for (const Case& c : {Case{nullptr, DependencyStatus::Available}, Case{"unavailable", DependencyStatus::Unavailable},
                          Case{"available", DependencyStatus::Available}}) {
        ServiceHost::Reset(); // no static setting: the environment decides
        if (c.setting) setenv("TANGOCHO_SERVICES", c.setting, 1);
        else unsetenv("TANGOCHO_SERVICES");
        std::optional<DependencyStatus> status;
        host().CheckDependencies([&](DependencyStatus s) { status = s; });
        Frame();
        EXPECT_EQ(status, c.status) << (c.setting ? c.setting : "unset");
        EXPECT_EQ(host().Started(), c.status == DependencyStatus::Available);
    }
    unsetenv("TANGOCHO_SERVICES");

    // The last case left the service started; an unavailable one does nothing.
    ServiceHost::Reset();
    host().SetAvailable(false);
    host().CheckDependencies({});
    Frame();
    host().Analytics().LogEvent("user_active", {});
    host().CrashReport().SetCustomKey("CurrentScene", "Main");
    Failure::Report("Button:Update()", std::make_exception_ptr(std::runtime_error("boom")));
    std::vector<RequestStatus> statuses;
    host().Installation().GetId([&](RequestStatus s, const std::string&) { statuses.push_back(s); });
    host().RemoteConfig().Fetch({}, [&](RequestStatus s) { statuses.push_back(s); });
    host().RemoteConfig().SetDefaults({{"energy_speed", 300}}, [&](RequestStatus s) { statuses.push_back(s); });
    Frame();
    EXPECT_EQ(statuses, std::vector<RequestStatus>(3, RequestStatus::Faulted));
    EXPECT_EQ(host().RemoteConfig().Value("energy_speed"), "");
    EXPECT_FALSE(DataExists(AnalyticsService::FileName));
    EXPECT_FALSE(DataExists(CrashReportService::FileName));
    EXPECT_FALSE(DataExists(InstallationService::FileName));
}
