/*
 * Checks how ad counters and the usage record grow, reach their save file and are merged back into
 * a live manager. Each test adds its manager with AddAds() and reports to it; losing focus then
 * brings the state to disk. Counters can only be asked whether they have reached a number, so
 * exact values are pinned from both sides.
 */
#include "tests/shell/EconomyFixture.h"

#include "data/SaveManager.h"
#include "platform/core/Build.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tg::test {
namespace {

using AdSystem::AdManager;
using AdSystem::AdStatsSaveFile;
using AdSystem::eStatType;

// Returns the whole file as text. A file that cannot be opened gives an empty string, so the
// comparison fails instead of throwing.
std::string Golden(const std::string& name) {
    std::ifstream in(tg::Build::SourceDir() / "tests/shell/ads/golden" / name);
    return {std::istreambuf_iterator<char>(in), {}};
}

using AdStatsTest = EconomyFixture;

TEST_F(AdStatsTest, ACounterGrowsByWhatIsReportedAndAReportOfZeroOrLessClearsIt) {
    AdManager& ads = AddAds();
    struct Case {
        int report, expected;
    };
    // The same counter runs through all cases: 1, then 1 + 5 = 6, then cleared by 0, then 4, then
    // cleared by -3 rather than lowered to 1.
    for (const Case c : {Case{1, 1}, {5, 6}, {0, 0}, {4, 4}, {-3, 0}}) {
        SCOPED_TRACE(c.report);
        ads.UpdateStep(eStatType::LearnTotalSeconds, c.report);
        EXPECT_TRUE(ads.CheckCompilated(eStatType::LearnTotalSeconds, c.expected));
        EXPECT_FALSE(ads.CheckCompilated(eStatType::LearnTotalSeconds, c.expected + 1));
    }
}

TEST_F(AdStatsTest, TheFileKeepsItsKeysInOrderAndComesBackIntoTheNextRun) {
    AdManager& ads = AddAds();
    ads.UpdateStep(eStatType::LessonCompleteTimes, 2);
    ads.UpdateStep(eStatType::UseAppTotalSeconds, 61);
    ads.usageStats().LogAdWatch("coin-unit");
    Engine::Get().NotifyFocus(false);
    Frame();
    EXPECT_EQ(ReadData(AdStatsSaveFile::FileName), Golden("adstats.json"));

    Destroy(ads.Owner());
    // The old manager has to be gone before the next is added, or the new one could be taken for a
    // surplus copy.
    Frame();
    AdManager& again = AddAds();
    EXPECT_TRUE(again.CheckCompilated(eStatType::UseAppTotalSeconds, 61));
    EXPECT_EQ(again.usageStats().adCount(), 1);
}

TEST_F(AdStatsTest, AStoredTextWithoutAUsageRecordLeavesTheLiveOneAndUnknownCountersAreSkipped) {
    AdManager& ads = AddAds();
    ads.usageStats().LogAdWatch("kept");
    SaveManager::Load(AdStatsSaveFile::instance(),
                      R"({"statRecordList":[{"statType":3,"_progress":9},{"statType":7,"_progress":5}]})", &ads);
    // The stored text has no usage record, so the logged ad survives. Counter 3 is taken over,
    // while type 7 matches no counter.
    EXPECT_EQ(ads.usageStats().adCount(), 1);
    EXPECT_TRUE(ads.CheckCompilated(eStatType::AlphabetCompleteTimes, 9));
    SaveManager::Load(AdStatsSaveFile::instance(), R"({"usageStats":{"_firstOpenDate":"2025-01-01 08:00:00"}})", &ads);
    // A stored usage record replaces the live one as a whole: it lists no ads, so the count drops
    // to 0.
    EXPECT_EQ(ads.usageStats().adCount(), 0);
    EXPECT_TRUE(ads.CheckCompilated(eStatType::AlphabetCompleteTimes, 9)); // a live counter without a stored one stays
}

TEST_F(AdStatsTest, ALaterCopyOfTheManagerLeavesAtOnceAndLeavesTheFileAlone) {
    AdManager& ads = AddAds();
    ads.UpdateStep(eStatType::LessonCompleteTimes, 4);
    AdSystem::AdTemplates::AddAdManager(scene());
    Frames(2);
    EXPECT_EQ(AdManager::instance.Get(), &ads);
    EXPECT_TRUE(ads.CheckCompilated(eStatType::LessonCompleteTimes, 4));
    // The copy goes without saving, so its empty counters cannot overwrite stored ones.
    EXPECT_FALSE(DataExists(AdStatsSaveFile::FileName));
}

} // namespace
} // namespace tg::test
