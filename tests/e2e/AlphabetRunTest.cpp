#include "BinaryFixture.h"

#include <string>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;

class AlphabetRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& text) {
        const fs::path script = Write("s.txt", text);
        return RunHeadless({"--script", script.string()}, {"TANGOCHO_TEST_SCENES=1"});
    }
};

constexpr const char* kTiles = "Canvas/Alphabet/LearnTiles/Upper";
constexpr const char* kResult = "Canvas/PopupLayer/AlphabetCompletePopup";
constexpr const char* kLessons = "Canvas/PopupLayer/AlphabetLessonPopup/Panel/LessonList/Lessons/Viewport/Content";

// The hand-off before any other: three new letters of the first lesson, each
// shown alone, then asked again with two tiles; the result leads to the
// lesson list, where only the first lesson opens.
TEST_F(AlphabetRun, TheDefaultExerciseRunsToTheResultAndTheLessonList) {
    const fs::path day = dir / "day.png", result = dir / "result.png", night = dir / "night.png";
    std::string script = R"(seed 7
load Alphabet
wait 2
expect scene Alphabet
expect text Canvas/UserMenu/Title "Debug Mode"
expect active Canvas/Alphabet/LearnTiles/Upper/Tile0 true
expect active Canvas/Alphabet/LearnTiles/Upper/Tile1 false
screenshot )" + day.string() + "\n";
    for (int preview = 0; preview < 3; ++preview) script += std::string("tap ") + kTiles + "/Tile0\nwait 3\n";
    script += std::string("expect active ") + kTiles + "/Tile1 true\n";
    // The seed fixes the order: い, あ and う in turn, each beside one other reading.
    for (const char* reading : {"i", "a", "u"}) script += std::string("tap-child ") + kTiles + " " + reading + "\nwait 3\n";
    script += std::string("expect active ") + kResult + " true\n" + "expect text " + kResult + "/Panel/Time 00:08\n" +
              "screenshot " + result.string() + "\n" + "tap " + kResult + "/Panel/Lessons\nwait 1\n" +
              "tap-child " + kLessons + " \"Hiragana 2\"\nwait 1\n" +
              "expect active Canvas/PopupLayer/AlphabetLessonPopup true\n" + "tap-child " + kLessons +
              " \"Hiragana 1\"\nwait 3\n" + "expect scene Alphabet\n" + "expect text Canvas/UserMenu/Title \"Hiragana 1\"\n" +
              "load LessonSample\nwait 1\ntap Canvas/Night\nwait 1\nload Alphabet\nwait 2\nscreenshot " + night.string() +
              "\n";
    const RunResult run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Day paper is light, night paper dark.
    const Image dayShot = LoadPng(day), nightShot = LoadPng(night);
    ASSERT_GT(dayShot.width, 0);
    ASSERT_GT(nightShot.width, 0);
    EXPECT_GT(dayShot.At(10, dayShot.height / 2)[0], 200);
    EXPECT_LT(nightShot.At(10, nightShot.height / 2)[0], 60);
}

} // namespace
} // namespace tg::e2e
