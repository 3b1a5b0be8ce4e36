/*
 * Tests the script runner of the real program: the steps it carries out, what it reports and the
 * exit code it ends with. RunScript writes the given text to a file, starts the program on it and
 * keeps the path, because the expected error messages name the script. Exit code 0 stands for a
 * script that held throughout, 3 for a step that failed and 2 for a script with an unknown step.
 * The later tests load sample scenes, which exist only when an environment variable asks for them,
 * and the dictionary test also judges its screenshots by colour.
 */
#include "BinaryFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class ScriptRun : public BinaryFixture {
protected:
    // Every call writes the same file again, so after a second run script still names the right
    // path but holds the new text.
    RunResult RunScript(const std::string& text, const std::vector<std::string>& env = {}) {
        script = Write("s.txt", text);
        return RunHeadless({"--script", script.string()}, env);
    }
    fs::path script;
};

// The dump at the end is also checked: it gives the scene's name and a tree of objects, each with
// its name and the names of its components.
TEST_F(ScriptRun, ExpectationsThatHoldExitZero) {
    const fs::path dump = dir / "tree.json";
    const RunResult run = RunScript(R"(# a new learner starts in the setup
expect scene Settings
expect text Canvas/List/Content/Startup/Start/Label "Start learning"
expect active Canvas/List/Content/Startup/Start true
tap Canvas/List/Content/Startup/Start
wait 0.5
expect scene Main
dump )" + dump.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto tree = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(tree["scene"], "Main");
    EXPECT_EQ(tree["objects"][0]["name"], "Canvas");
    EXPECT_EQ(tree["objects"][0]["components"][0], "Canvas");
}

TEST_F(ScriptRun, AFailedExpectationSaysWhatItSawAndStops) {
    const fs::path after = dir / "after.png";
    const RunResult run = RunScript(
        "expect scene Settings\n\nexpect text Canvas/List/Content/Startup/Start/Label Begin\nscreenshot " +
        after.string() + "\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.err, HasSubstr("tangocho: " + script.string() +
                                   ":3: expect text Canvas/List/Content/Startup/Start/Label: expected 'Begin' but found 'Start learning'"));
    EXPECT_FALSE(fs::exists(after));

    // Each pair is a script of one line and the message it must give, hence the ":1:" in the
    // comparison below.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"expect scene Home", "expect scene: expected 'Home' but found 'Settings'"},
        {"expect active Canvas/List/Content/Startup/Start false",
         "expect active Canvas/List/Content/Startup/Start: expected false but found true"},
        {"expect text Canvas/Nothing x", "expect text Canvas/Nothing: no object at this path"},
        {"expect text Canvas x", "expect text Canvas: the object has no Text"},
        {"tap Canvas/Nothing", "tap Canvas/Nothing: no object at this path"},
        // Test scenes exist only when asked for.
        {"load TextSample", "load TextSample: no scene of that name"},
    };
    for (const auto& [line, message] : failures) {
        SCOPED_TRACE(line);
        // A fresh start for each case. None of these scripts completes the setup, so each run
        // begins in Settings again, as the first case expects.
        const RunResult r = RunScript(line + "\n");
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_THAT(r.err, HasSubstr(script.string() + ":1: " + message));
    }
}

// The first line would hold, yet the exit code is 2 and not 3: an unknown step is a mistake in the
// script, not a failed expectation.
TEST_F(ScriptRun, AMalformedScriptIsAUsageError) {
    const RunResult run = RunScript("expect scene Settings\ntapp Canvas\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(script.string() + ":2: unknown step 'tapp'"));
}

TEST_F(ScriptRun, TapsAndBackKeysReachTheScene) {
    // A text with a space may stand without quotes, as in "clicks: 1". The back step and the
    // Escape key raise the same counter, first to 1 and then to 2.
    const RunResult run = RunScript(R"(load InputSample
expect scene InputSample
tap Canvas/Button
expect text Canvas/Button/Label clicks: 1
tap Canvas/Button
tap Canvas/Button
expect text Canvas/Button/Label clicks: 3
expect text Canvas/BackCount back: 0
back
expect text Canvas/BackCount back: 1
key Escape
expect text Canvas/BackCount back: 2
)",
                                    {"TANGOCHO_TEST_SCENES=1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(ScriptRun, TheFrameSampleOpensPopupsCountsDownAndReloadsBehindTheLoader) {
    // The countdown stands still behind the pause popup: two seconds later it still shows 4. After
    // Continue, the 4.5 seconds outlast the remaining 4 and the status turns to timeout. The
    // reload must bring the loading screen up at once, take it away within a second and start the
    // countdown from 4 again.
    const RunResult run = RunScript(R"(load FrameSample
expect text Canvas/Timer/Seconds 4
tap Canvas/Pause
expect active Canvas/PopupLayer/GamePausedPopup true
wait 2
expect text Canvas/Timer/Seconds 4
tap Canvas/PopupLayer/GamePausedPopup/Panel/Continue
expect active Canvas/PopupLayer/GamePausedPopup false
wait 4.5
expect text Canvas/Status timeout
back
expect text Canvas/PopupLayer/HintPopup/Pill/Text "Press back again to exit"
tap Canvas/Reload
expect active Canvas/SceneLoader/LoadingScreen true
wait 1
expect scene FrameSample
expect active Canvas/SceneLoader/LoadingScreen false
expect text Canvas/Timer/Seconds 4
)",
                                    {"TANGOCHO_TEST_SCENES=1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(ScriptRun, TheFrameSampleTourPointsAtControlsThatStayUsable) {
    // Pause is tapped while step 2 of the tour is showing, so the popup proves that the control
    // still takes taps. Finish is then tapped with that popup open and must still end the tour.
    const RunResult run = RunScript(R"(load FrameSample
tap Canvas/Tour
expect active Canvas/SampleTour/Step1 true
expect active Canvas/SampleTour/Step1/Panel/StepIndicator false
tap Canvas/SampleTour/Step1/Panel/Next
expect active Canvas/SampleTour/Step1 false
expect active Canvas/SampleTour/Step2 true
tap Canvas/Pause
expect active Canvas/PopupLayer/GamePausedPopup true
tap Canvas/SampleTour/Step2/Panel/Finish
expect active Canvas/SampleTour/Step2 false
expect text Canvas/Status "SampleTour ended"
)",
                                    {"TANGOCHO_TEST_SCENES=1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The pixels of a square that are plainly coloured, as a picture's are and
// the paper, cards and greys of the panel are not.
int ColouredPixels(const Image& image, int x0, int y0, int size) {
    int coloured = 0;
    // The square is not clipped, so it has to lie inside the image.
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x) {
            const std::uint8_t* p = image.At(x, y);
            // The spread between the strongest and weakest channel: a grey such as 128,128,128
            // gives 0, while 200,60,40 gives 160 and passes the limit of 80.
            const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
            if (high - low > 80) ++coloured;
        }
    return coloured;
}

TEST_F(ScriptRun, TheDictionarySampleBrowsesLessonsCardsWordSetsSearchAndKanaPagesByDayAndNight) {
    const fs::path card = dir / "card.png", night = dir / "night.png";
    // The long object paths are put together once and spliced into the script between raw strings,
    // so a step often begins in one piece and ends in the next.
    const std::string panel = "Canvas/PopupLayer/LessonDictionary/Panel";
    const std::string lessons = panel + "/Lessons/Viewport/Content", words = panel + "/Words/Viewport/Content";
    const std::string kana = panel + "/KanaPages/Viewport/Content";
    // The steps build on each other. The first screenshot needs the card of word 1_1 open, and
    // marking that word as a favourite gives the favourites filter something to show. Searching
    // for か must find words of different lessons, 3_1 and 9_3. Cancelling the search comes before
    // the kana pages, and the panel is closed each time before a button of the scene itself is
    // tapped.
    const RunResult run = RunScript(R"(load DictionarySample
tap Canvas/Learn
wait 0.5
expect text )" + lessons + R"(/Lesson1/Title Greetings
expect text )" + lessons + R"(/Lesson4/Title Colours
tap )" + panel + R"(/LevelPages/Viewport/Content/Page0
wait 0.8
expect text )" + lessons + R"(/CategoryName/Title "Level 1"
expect active )" + lessons + R"(/Lesson38 true
tap )" + lessons + R"(/Lesson1
wait 0.3
tap )" + lessons + R"(/Lesson1Full/Words/Word1_1
wait 0.3
expect text )" + lessons + R"(/Lesson1Full/Words/Card1_1/Translation "good morning"
expect text )" + lessons + R"(/Lesson1Full/Words/Card1_1/Transcription [ohayou]
screenshot )" + card.string() + R"(
tap )" + lessons + R"(/Lesson1Full/Words/Card1_1/Favorite
tap )" + panel + R"(/Filter
wait 0.3
tap Canvas/PopupLayer/LessonDictionary/Choices/FilterChoices/Menu/FavoritesWords
wait 0.5
expect active )" + words + R"(/Word1_1 true
tap )" + panel + R"(/Search
type )" + panel + R"(/SearchInput/Field か
wait 0.5
expect text )" + words + R"(/Word3_1/Word かぞく（家族）
expect active )" + words + R"(/Word9_3 true
tap )" + panel + R"(/SearchInput/Cancel
wait 0.6
tap )" + kana + R"(/Page5
wait 0.6
tap )" + kana + R"(/Page8
wait 0.6
tap )" + kana + R"(/Page9
wait 0.6
expect text )" + words + R"(/Word1_2/Word こんにちは
tap )" + panel + R"(/Close
tap Canvas/Lesson1
wait 0.5
expect active )" + words + R"(/Word1_1 true
expect active )" + words + R"(/Word1_8 true
tap )" + panel + R"(/Close
tap Canvas/Night
wait 1
tap Canvas/Learn
wait 0.5
screenshot )" + night.string() + "\n",
                                    {"TANGOCHO_TEST_SCENES=1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The card's picture, left in the first card under the lesson's header.
    EXPECT_GT(ColouredPixels(LoadPng(card), 214, 1078, 100), 2000);
    const Image dark = LoadPng(night);
    const std::uint8_t* paper = dark.At(540, 1700); // the panel below the list
    // The three channels together must stay below 270, an average of under 90 each.
    EXPECT_LT(paper[0] + paper[1] + paper[2], 3 * 90);
}

} // namespace
} // namespace tg::e2e
