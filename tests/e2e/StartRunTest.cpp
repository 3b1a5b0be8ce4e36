#include "BinaryFixture.h"
#include "ProfileFile.h"

#include <nlohmann/json.hpp>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* Popups = "Canvas/Layers/PopupLayer/";

// A learner past the setup with every tour done, so that the runs go on
// without them.
class StartRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& text) {
        const fs::path script = Write("s.txt", text);
        return RunHeadless({"--script", script.string()});
    }
    json Prepare() {
        EXPECT_EQ(RunScript("tap Canvas/List/Content/Startup/Start\nwait 1\n").exitCode, 0);
        json profile = ProfileFile::Read(dataDir());
        profile["tutorialData"] = json::array();
        for (const char* name : {"basic", "lesson exam", "start lesson", "start exam", "manage notifications",
                                 "learn_lesson", "lesson_how_to_finish", "lesson_cancel", "lesson_mute_music",
                                 "learn_disable_image"})
            profile["tutorialData"].push_back({{"name", name}, {"isCompleted", true}, {"timestamp", 0}});
        return profile;
    }
    static json* LearnWord(json& profile, const std::string& id) {
        for (json& skill : profile["wordProgress"])
            if (skill["skill"] == 0)
                for (json& record : skill["wordList"])
                    if (record["id"] == id) return &record;
        return nullptr;
    }
};

TEST_F(StartRun, ALessonCardShowsItsFiguresAndStartsTheLessonAndBackReturnsToTheMap) {
    if (!ProfileFile::ToolExists()) GTEST_SKIP() << "no /usr/bin/openssl";
    ProfileFile::Write(dataDir(), Prepare());
    const std::string card = std::string(Popups) + "StartLessonPopup/Panel/";
    const fs::path shot = dir / "lesson_card.png";
    const RunResult run = RunScript(R"(load LevelMap
wait 1
tap "Canvas/LevelMap/ScrollView/Container/Level 1/Lesson1 Button"
wait 1
expect active )" + card + R"(Title true
expect text )" + card + R"(Price/Amount 300
expect text )" + card + R"(Repeat 0
expect text )" + card + R"(Learnt 0%
expect text )" + card + R"(Struggling/Count 8
expect active )" + card + R"(Leaderboard/TopPanel false
expect active )" + card + R"(Dictionary true
screenshot )" + shot.string() + R"(
tap )" + card + R"(Start
wait 2
expect scene Learn
back
back
wait 2
expect scene LevelMap
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(LoadPng(shot).width, 0);
}

// 1_1 is a Learn mistake, answered right once and wrong once.
TEST_F(StartRun, AMistakeIsTrainedInACustomLessonAndThePickerComesBackWithoutIt) {
    if (!ProfileFile::ToolExists()) GTEST_SKIP() << "no /usr/bin/openssl";
    json profile = Prepare();
    json* word = LearnWord(profile, "1_1");
    if (!word) {
        for (json& skill : profile["wordProgress"])
            if (skill["skill"] == 0) skill["wordList"].push_back({{"id", "1_1"}});
        word = LearnWord(profile, "1_1");
    }
    ASSERT_TRUE(word);
    (*word)["isMistake"] = true;
    (*word)["correct"] = 1;
    (*word)["wrong"] = 1;
    (*word)["history"] = {1, 0};
    (*word)["uTimestamp"] = 1767000000;
    ProfileFile::Write(dataDir(), profile);
    const std::string picker = std::string(Popups) + "CustomLessonPopup/Panel/";
    const fs::path result = dir / "custom_result.png";
    const RunResult run = RunScript(R"(load LevelMap
wait 1
tap Canvas/SideMenu/CustomLesson
wait 1
expect text )" + picker + R"(MISTAKES/Counter/Count 1
expect active )" + picker + R"(MISTAKES/Notification true
tap )" + picker + R"(MISTAKES/Start
wait 1
expect text )" + Popups + R"(StartCustomPopup/Panel/Learnt 50%
tap )" + Popups + R"(StartCustomPopup/Panel/Start
wait 2
expect scene Learn
tap-child Canvas/Lesson/Answers おはよう
wait 5
expect active Canvas/PopupLayer/CustomCompletePopup true
wait 2
screenshot )" + result.string() + R"(
tap Canvas/PopupLayer/CustomCompletePopup/Panel/Home
wait 2
expect scene LevelMap
expect active )" + picker + R"(Title true
expect text )" + picker + R"(MISTAKES/Counter/Count 0
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The third grade dot is gold: a run answered right.
    const Image shot = LoadPng(result);
    ASSERT_EQ(shot.width, 1080);
    const auto dot = shot.At(540 + 120, 960 - 260);
    EXPECT_GT(dot[0], 200);
    EXPECT_LT(dot[2], 120);
    json after = ProfileFile::Read(dataDir());
    const json* trained = LearnWord(after, "1_1");
    ASSERT_TRUE(trained);
    EXPECT_EQ((*trained)["isMistake"], false);
}

} // namespace
} // namespace tg::e2e
