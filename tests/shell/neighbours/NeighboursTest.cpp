/*
 * Checks that a neighbour with nothing behind it degrades to a logged no-op, be it an empty entry,
 * a missing popup or an unregistered scene. Each test opens a LogCapture before the calls, so the
 * exact warnings can be compared.
 */
#include "shell/neighbours/Neighbours.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tg {
namespace {

using ::testing::ElementsAre;

TEST(NeighboursTest, AnEmptyEntryLogsOnceAndAnswersTheDefault) {
    NeighbourEntry<int(int)> entry("Sample.Twice");
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(entry(4), 0);
    // A second call on the still empty entry adds no line; the capture below holds one.
    EXPECT_EQ(entry(5), 0);
    EXPECT_THAT(log.lines, ElementsAre("Neighbours: 'Sample.Twice' is not available yet; nothing happens"));

    entry = [](int x) { return 2 * x; };
    EXPECT_EQ(entry(4), 8);
    // Emptied again, it tells once more.
    entry = nullptr;
    EXPECT_EQ(entry(4), 0);
    // One line from each empty spell: assigning a function and then nullptr arms the warning
    // again.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(NeighboursTest, AMissingPopupHasNoFace) {
    LogCapture log(LogLevel::Warning);
    Scene scene("Sample");
    const auto popup = Neighbours::PleaseRatePopup(SceneObject::CreateRoot(scene, "PopupLayer"));
    EXPECT_FALSE(popup);
    EXPECT_THAT(log.lines, ElementsAre("Neighbours: 'PleaseRatePopup' is not available yet; nothing happens"));
}

TEST(NeighboursTest, AnUnregisteredSceneLogsOnceAndLoadsNothing) {
    LogCapture log(LogLevel::Warning);
    Neighbours::LoadScene("NoSuchScene");
    Neighbours::LoadScene("NoSuchScene");
    EXPECT_THAT(log.lines, ElementsAre("Neighbours: 'scene NoSuchScene' is not available yet; nothing happens"));
}

} // namespace
} // namespace tg
