#include "tests/shell/frame/FrameFixture.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "settings/developer/ProfileEditor.h"
#include "settings/developer/ProfileEditorArt.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tg::test {
namespace {

using SkillType = ProfileEnums::SkillType;
constexpr int U = ProfileEditor::KeyUp, D = ProfileEditor::KeyDown, L = ProfileEditor::KeyLeft,
              R = ProfileEditor::KeyRight;

class ProfileEditorTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Build::SetDebug(true); // plain-JSON saves
        SaveManager::SetKeys(std::string(32, 's'), std::string(64, 'r'));
        Engine::Get().SetScreenSize({1080, 1920});
        Profile::instance().ResetData();
        SceneManager::Get().Register("Main", [](Scene& s) { ProfileEditorArt::Add(s); });
        SceneManager::Get().LoadScene("Main");
        Frames(2);
    }
    void TearDown() override {
        Build::SetDebug(false);
        FrameFixture::TearDown();
    }
    ProfileEditor& Editor() { return *scene().Find("ProfileEditor")->GetComponent<ProfileEditor>(); }
    void Enter(std::initializer_list<int> keys) {
        for (const int key : keys) Editor().CheckAccessSequence(key);
    }
    static Json::Value SavedProfile() {
        std::ifstream in(DataFolder::File("profile.crypt"));
        return Json::Value::parse(in);
    }
};

TEST_F(ProfileEditorTest, TheAccessSequenceOpensThePanelAndAWrongInputStartsItAgain) {
    ProfileEditor& editor = Editor();
    EXPECT_FALSE(editor.mainPanel->ActiveSelf());
    Enter({R, D, L, L, U, U, L, D, R});
    EXPECT_FALSE(editor.isVisibleMainGUI) << "a wrong fourth input";
    Enter({R, D, L, U, U, L, D, 0, R, D, L, U, U, L, D});
    EXPECT_FALSE(editor.isVisibleMainGUI) << "a tap elsewhere restarts";
    Enter({R});
    EXPECT_TRUE(editor.isVisibleMainGUI);
    EXPECT_TRUE(editor.mainPanel->ActiveSelf());
    EXPECT_EQ(editor.accessSequenceIndex, 0);
}

TEST_F(ProfileEditorTest, TapsOnTheFourAreasAndArrowKeysInADebugBuildEnterTheSequence) {
    const Vector2 screen = Engine::Get().ScreenSize();
    const std::pair<int, Vector2> taps[] = {{U, {screen.x / 2, screen.y - 10}},
                                            {R, {screen.x - 10, screen.y / 2}},
                                            {D, {screen.x / 2, 10}},
                                            {L, {10, screen.y / 2}},
                                            {0, {screen.x / 2, screen.y / 2}}};
    for (const auto& [key, point] : taps) EXPECT_EQ(Editor().TouchToKeyCode(point), key);
    const Key keys[] = {Key::Right, Key::Down, Key::Left, Key::Up, Key::Up, Key::Left, Key::Down, Key::Right};
    for (const Key key : keys) {
        Input::KeyDown(key);
        Frame();
        Input::KeyUp(key);
        Frame();
    }
    EXPECT_TRUE(Editor().isVisibleMainGUI);
}

TEST_F(ProfileEditorTest, AScreen1080PixelsWideScalesTheColumnByThreeAtItsRightEdge) {
    Enter({R, D, L, U, U, L, D, R});
    Frame();
    Vector2 corners[4];
    Editor().column->Transform().WorldCorners(corners);
    EXPECT_NEAR(corners[1].x, 552, 0.01); // top left, y up from the bottom
    EXPECT_NEAR(corners[1].y, 1920 - 48, 0.01);
    EXPECT_NEAR(corners[2].x - corners[1].x, 480, 0.01);
}

TEST_F(ProfileEditorTest, SaveChangesWritesTheSixValuesAndReloadsAndABadFieldChangesNothing) {
    ProfileEditor& editor = Editor();
    const char* bad[] = {"300", "100", "2x", "2", "3", "4"};
    for (std::size_t i = 0; i < 6; ++i) editor.fields[i]->SetText(bad[i]);
    editor.buttons.save->onClick.Invoke();
    EXPECT_FALSE(std::filesystem::exists(DataFolder::File("profile.crypt")));
    EXPECT_NE(Profile::instance().offlineRunTime, 300) << "nothing is applied";
    EXPECT_FALSE(SceneManager::Get().HasPendingLoad());
    EXPECT_NE(editor.fields[2]->Owner().GetComponent<Image>()->color, editor.fields[1]->Owner().GetComponent<Image>()->color)
        << "the bad field is marked";

    editor.fields[2]->SetText("200");
    editor.weeklyReminderToggle->SetIsOn(false);
    editor.buttons.save->onClick.Invoke();
    const Json::Value saved = SavedProfile();
    EXPECT_EQ(saved["offlineRunTime"], 300);
    EXPECT_EQ(saved["energy"], 100);
    EXPECT_EQ(saved["coin"], 200);
    EXPECT_EQ(saved["notification"]["weeklyReminder"], false);
    const Profile& profile = Profile::instance();
    EXPECT_EQ(profile.GetUserLevel(SkillType::Learn), 2);
    EXPECT_EQ(profile.GetUserLevel(SkillType::Listen), 3);
    EXPECT_EQ(profile.GetUserLevel(SkillType::Write), 4);
    EXPECT_TRUE(SceneManager::Get().HasPendingLoad()) << "the scene reloads";
    Frames(2);
    EXPECT_EQ(Editor().offline, "300") << "a fresh panel reads the new values";
}

TEST_F(ProfileEditorTest, SimulateWordProgressMarksTheLessonsAndExamsUpToTheLevelOfEachSkill) {
    Dictionary::instance().SetLanguage("1", Dictionary::LanguageType::Japanese, Dictionary::LanguageType::English, "");
    Profile& profile = Profile::instance();
    profile.SetUserLevel(SkillType::Listen, 2);
    ProfileEditor::SimulateWordProgress();
    const Dictionary& dictionary = Dictionary::instance();
    for (int level = 1; level <= 3; ++level)
        for (const DictionaryLesson& lesson : dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, level)) {
            SCOPED_TRACE(lesson.id);
            EXPECT_EQ(profile.GetLessonProgress(SkillType::Listen, lesson.id).progress, level <= 2 ? 100 : 0);
            EXPECT_EQ(profile.GetLessonProgress(SkillType::Learn, lesson.id).count, level <= 1 ? 1 : 0);
            EXPECT_EQ(profile.GetWordProgress(SkillType::Listen, lesson.word_list.front().id).correct, level <= 2 ? 1 : 0);
        }
    EXPECT_EQ(profile.GetLessonProgress(SkillType::Listen, -1).progress, 100);
    EXPECT_EQ(profile.GetLessonProgress(SkillType::Listen, -2).progress, 100);
    EXPECT_EQ(profile.GetLessonProgress(SkillType::Listen, -3).progress, 0);
    ProfileEditor::ResetWordProgress();
    EXPECT_EQ(profile.GetLessonProgress(SkillType::Listen, -2).count, 0);
    const DictionaryLesson first = dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, 1).front();
    EXPECT_EQ(profile.GetWordProgress(SkillType::Listen, first.word_list.front().id).correct, 0);
}

TEST_F(ProfileEditorTest, EachCrashButtonIsReportedOnceAndTheApplicationGoesOn) {
    ProfileEditor& editor = Editor();
    const auto reports = [this] {
        int count = 0;
        for (const Json::Value& record : Records("crash_reports.jsonl")) count += record["kind"] == "non_fatal";
        return count;
    };
    const Ref<Button> ProfileEditor::Buttons::*crashes[] = {
        &ProfileEditor::Buttons::basicException, &ProfileEditor::Buttons::coroutineException,
        &ProfileEditor::Buttons::prefabException, &ProfileEditor::Buttons::threadException};
    int expected = 0;
    for (const auto button : crashes) {
        (editor.buttons.*button)->onClick.Invoke();
        // The thread's report comes when the thread has run: frames go on in real time until it does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (reports() == expected && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(reports(), ++expected);
    }
    Frames(3);
    EXPECT_EQ(reports(), 4);
    EXPECT_TRUE(scene().Find("ProfileEditor"));
}

} // namespace
} // namespace tg::test
