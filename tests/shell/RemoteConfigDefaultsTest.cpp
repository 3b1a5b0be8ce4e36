#include "shell/services/RemoteConfigDefaults.h"

#include "platform/assets/Resources.h"
#include "tests/platform/core/LogCapture.h"
#include "platform/core/Build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tg;

TEST(RemoteConfigDefaultsTest, EveryKeyHasAUsableBuiltInValue) {
    Resources::SetRoot(tg::Build::SourceDir() / "content");
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(RemoteConfigDefaults::Table().size(), 59u); // none dropped as malformed
    EXPECT_EQ(RemoteConfigDefaults::Table().begin().key(), "old_words_per_day");

    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("old_words_per_day").LongValue(), 200);
    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("interstitial_act").LongValue(), -1);
    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("cross_promo_repeat").LongValue(), 14400);
    EXPECT_DOUBLE_EQ(RemoteConfigDefaults::BuiltIn("true_false_penalty_factor").DoubleValue(), 1.025);
    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("speaker_speed").DoubleValue(), 0.0);
    EXPECT_FALSE(RemoteConfigDefaults::BuiltIn("do_not_show_ads").BooleanValue());
    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("initial_speaker").StringValue(), "Hakuren");
    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("admob_free_coins").StringValue(), ""); // the hub fills the ad units
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(RemoteConfigDefaults::BuiltIn("no_such_key").StringValue(), "");
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("key 'no_such_key' has no built-in value")));
}
