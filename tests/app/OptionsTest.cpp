#include "app/ExitError.h"
#include "app/Options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tg {
namespace {

Options Parse(std::vector<const char*> args) { return Options::Parse(args); }

TEST(Options, DefaultsDependOnTheMode) {
    const Options windowed = Parse({});
    EXPECT_FALSE(windowed.headless);
    EXPECT_EQ(windowed.ScreenWidth(), 540);
    EXPECT_EQ(windowed.ScreenHeight(), 960);
    EXPECT_FALSE(windowed.seconds || windowed.frames);

    const Options headless = Parse({"--headless"});
    EXPECT_EQ(headless.ScreenWidth(), 1080);
    EXPECT_EQ(headless.ScreenHeight(), 1920);
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
    const Options o = Parse({"--data-dir", "/tmp/d", "--config=/tmp/c.json", "--headless", "--size", "720x1280",
                             "--frames=5", "--screenshot", "shot.png", "--script", "s.txt", "--notification", "notification_week_reminder"});
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.configFile, "/tmp/c.json");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.ScreenWidth(), 720);
    EXPECT_EQ(o.ScreenHeight(), 1280);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.notification, "notification_week_reminder");

    EXPECT_DOUBLE_EQ(*Parse({"--seconds", "2.5"}).seconds, 2.5);
    EXPECT_TRUE(Parse({"--help"}).help);
}

TEST(Options, RejectsBadArgumentsWithTheUsageCode) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--headless=yes"}, "unknown option '--headless=yes'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--config="}, "--config needs a value"},
        {{"--size", "540"}, "--size expects WxH"},
        {{"--size", "0x960"}, "--size expects WxH"},
        {{"--size", "540x-1"}, "--size expects WxH"},
        {{"--size", "540x960px"}, "--size expects WxH"},
        {{"--seconds", "0"}, "--seconds expects a positive number"},
        {{"--seconds", "-1"}, "--seconds expects a positive number"},
        {{"--seconds", "inf"}, "--seconds expects a positive number"},
        {{"--frames", "1.5"}, "--frames expects a whole number"},
        {{"--frames", "0"}, "--frames expects a whole number"},
        {{"--frames", "1", "--seconds", "1"}, "exclude each other"},
        {{"--frames", "1", "--frames", "2"}, "--frames given twice"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.front());
        try {
            Parse(args);
            ADD_FAILURE() << "accepted";
        } catch (const ExitError& e) {
            EXPECT_EQ(e.Code(), exit_code::Usage);
            EXPECT_THAT(e.what(), ::testing::HasSubstr(message));
        }
    }
}

} // namespace
} // namespace tg
