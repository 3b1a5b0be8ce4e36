/*
 * Plays a learn lesson and a failed exam in the real program by script, then checks the records
 * they leave in the saved profile. Both tests start from the LessonSample scene and tap NoTours
 * before anything else there. When the run has ended, the profile is decrypted through ProfileFile
 * and Find picks single records out of its lists, so the results are judged by the save as well as
 * by the popups.
 */
#include "BinaryFixture.h"
#include "ProfileFile.h"

#include <nlohmann/json.hpp>


namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LessonRun : public BinaryFixture {
protected:
    // The environment variable makes test scenes such as LessonSample loadable; without it a load
    // step for a test scene fails the script.
    RunResult RunScript(const std::string& text) {
        const fs::path script = Write("s.txt", text);
        return RunHeadless({"--script", script.string()}, {"TANGOCHO_TEST_SCENES=1"});
    }
    // The saved profile, decrypted by openssl under the deployment's save key.
    json Profile() const { return ProfileFile::Read(dataDir()); }
    // Looks only in the entries of skill 0 and returns the first record whose idField equals id,
    // or null. The id is json because words have text ids ("1_1") and lessons have numbers (1).
    // The pointer leads into lists, so the profile must outlive it.
    static const json* Find(const json& lists, const char* listName, const std::string& idField, const json& id) {
        for (const json& skill : lists)
            if (skill["skill"] == 0)
                for (const json& record : skill[listName])
                    if (record[idField] == id) return &record;
        return nullptr;
    }
};

TEST_F(LessonRun, ALearnLessonOfOneWordStoresItsAnswersAndPaysOnTheWayHome) {
    if (!ProfileFile::ToolExists()) GTEST_SKIP() << "no /usr/bin/openssl";
    const fs::path day = dir / "day.png", night = dir / "night.png";
    // The first tap answers the preview, the step with "!" is the one wrong answer counted below,
    // and the two right answers after it finish the lesson. The run then enters the lesson again
    // at night just for a picture and never finishes it.
    const RunResult run = RunScript(R"(load LessonSample
tap Canvas/NoTours
tap Canvas/Learn
wait 2
expect scene Learn
# a new word: one card, the preview
tap-child Canvas/Lesson/Answers おはよう
wait 3
screenshot )" + day.string() + R"(
tap-child Canvas/Lesson/Answers !おはよう
expect active Canvas/Lesson/Answers/Answer0 true
tap-child Canvas/Lesson/Answers おはよう
wait 4
tap-child Canvas/Lesson/Answers おはよう
wait 5
expect active Canvas/PopupLayer/LessonCompletePopup true
expect text Canvas/PopupLayer/LessonCompletePopup/Panel/Exp 10XP
expect text Canvas/PopupLayer/LessonCompletePopup/Panel/Reward 60
tap Canvas/PopupLayer/LessonCompletePopup/Panel/Home
wait 2
expect scene LevelMap
load LessonSample
wait 1
tap Canvas/Night
wait 1
tap Canvas/Learn
wait 3
screenshot )" + night.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json profile = Profile();
    // The 500 coins of a new learner plus the 60 shown in the popup.
    EXPECT_EQ(profile["coin"], 560);
    const json* word = Find(profile["wordProgress"], "wordList", "id", "1_1");
    // Find gives null for a missing record, and the lines below dereference it.
    ASSERT_TRUE(word);
    EXPECT_EQ((*word)["wrong"], 1);
    EXPECT_EQ((*word)["correct"], 0); // the right answer came within 60 s of the wrong one
    EXPECT_EQ((*word)["isMistake"], true);
    EXPECT_EQ((*word)["reviewStep"], 1);
    const json* lesson = Find(profile["lessonProgress"], "lessonList", "id", 1);
    ASSERT_TRUE(lesson);
    EXPECT_EQ((*lesson)["progress"], 0);
    // Still 1 after the second, unfinished visit at night.
    EXPECT_EQ((*lesson)["count"], 1);
    // One entry, with the same 10 points the popup showed as 10XP.
    ASSERT_EQ(profile["expPoints"].size(), 1u);
    EXPECT_EQ(profile["expPoints"][0]["expPoints"], 10);

    // Day paper is light, night paper dark; the word card is lighter than the night paper.
    const Image dayShot = LoadPng(day), nightShot = LoadPng(night);
    // Without pixels there is nothing for At to read, so the test stops here if a picture did not
    // load.
    ASSERT_GT(dayShot.width, 0);
    ASSERT_GT(nightShot.width, 0);
    EXPECT_GT(dayShot.At(10, dayShot.height / 2)[0], 200);
    EXPECT_LT(nightShot.At(10, nightShot.height / 2)[0], 60);
}

// The exam of level 1 in Learn without hearts: the first card runs out, the
// failed popup offers the skip, and the skip opens level 2 on the way home.
TEST_F(LessonRun, AFailedExamIsSkippedToTheNextLevel) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const fs::path shot = dir / "failed.png";
    // Nothing is tapped during the 14 seconds, so the first card is lost by time alone.
    const RunResult run = RunScript(R"(load LessonSample
tap Canvas/NoTours
tap Canvas/LearnExam
wait 2
expect scene Learn
expect active Canvas/Lesson/ExamMenu true
expect active Canvas/Lesson/LessonMenu false
wait 14
expect active Canvas/PopupLayer/ExamFailedPopup true
expect active Canvas/PopupLayer/ExamFailedPopup/Panel/Skip true
screenshot )" + shot.string() + R"(
tap Canvas/PopupLayer/ExamFailedPopup/Panel/Skip
wait 2
expect scene LevelMap
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json profile = Profile();
    for (const json& entry : profile["userLevel"]) {
        if (entry["skill"] == 0) {
            EXPECT_EQ(entry["level"], 2);
        }
    }
    // The exam is kept in the same list as the lessons, under id -1, apart from lesson 1 with id
    // 1.
    const json* exam = Find(profile["lessonProgress"], "lessonList", "id", -1);
    ASSERT_TRUE(exam);
    EXPECT_EQ((*exam)["count"], 1);
    // The skip opens level 2 but does not credit the exam: it counts as taken once with no
    // progress.
    EXPECT_EQ((*exam)["progress"], 0);
    // Failures are found by level and not by id, hence the other field name.
    const json* failures = Find(profile["examFailStats"], "examList", "level", 1);
    ASSERT_TRUE(failures);
    EXPECT_EQ((*failures)["count"], 1);
    EXPECT_GT(LoadPng(shot).width, 0);
}

} // namespace
} // namespace tg::e2e
