#include "tests/lessons/LessonFixture.h"

#include "lessons/ExamArt.h"
#include "lessons/ExamPassedPopup.h"
#include "lessons/LessonArt.h"
#include "lessons/StartArt.h"
#include "lessons/StartExamPopup.h"
#include "lessons/StartLessonPopup.h"
#include "lessons/UserTopPanel.h"
#include "platform/services/LocalizationContent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/neighbours/Neighbours.h"

namespace tg::test {
namespace {

using Skill = Profile::SkillType;

// The leaderboard service as the popups see it: each request waits until the
// test answers it.
class UserTopPanelTest : public LessonFixture {
protected:
    struct Request {
        int id;
        Neighbours::UserTopCallback callback;
    };

    void SetUp() override {
        LessonFixture::SetUp();
        LocalizationContent::Load();
        layer_ = &Root("Canvas");
        Profile::instance().user = "me";
        Profile::instance().SetShowLessonUserTop(true);
        Neighbours::InternetManagerUserTopList = [this](Skill, int id, Neighbours::UserTopCallback callback, int amount) {
            EXPECT_EQ(amount, 4);
            calls.push_back("list " + std::to_string(id));
            requests.push_back({id, std::move(callback)});
        };
        Neighbours::InternetManagerExpireUserTopList = [this](Skill, int id) {
            calls.push_back("expire " + std::to_string(id));
        };
    }
    void TearDown() override {
        Neighbours::InternetManagerUserTopList = {};
        Neighbours::InternetManagerExpireUserTopList = {};
        Profile::instance().user.clear();
        LessonFixture::TearDown();
    }
    StartLessonPopup& ShowLesson(int id) {
        StartLessonPopup& popup = StartLessonPopup::CreateInstance(StartArt::StartLessonPopup(), *layer_);
        popup.Show(Skill::Learn, 1, id);
        Advance(0.1);
        return popup;
    }
    void Answer(std::size_t request, std::vector<UserTop> list) {
        requests.at(request).callback(requests[request].id, std::move(list));
        Advance(0.1);
    }
    static std::vector<UserTop> Rows(int count) {
        std::vector<UserTop> rows;
        for (int i = 1; i <= count; ++i) rows.push_back({i, "user" + std::to_string(i), "Nick" + std::to_string(i), 1000 - i});
        return rows;
    }
    static int VisibleRows(const UserTopPanel& panel) {
        int visible = 0;
        for (const Ref<Image>& row : panel.userTopList) visible += row->Owner().ActiveInHierarchy() ? 1 : 0;
        return visible;
    }

    SceneObject* layer_ = nullptr;
    std::vector<std::string> calls;
    std::vector<Request> requests;
};

TEST_F(UserTopPanelTest, TheAnswerSetsHowManyRowsShowOrHidesThePanel) {
    struct Case {
        int entries, rows;
        bool panel;
    } cases[] = {{0, 0, false}, {2, 2, true}, {6, 4, true}};
    for (const Case& c : cases) {
        requests.clear();
        UserTopPanel& panel = *ShowLesson(1).userTop;
        EXPECT_TRUE(panel.loading->ActiveInHierarchy()) << "dots while waiting";
        EXPECT_FALSE(panel.header->Owner().ActiveInHierarchy());
        Answer(0, Rows(c.entries));
        EXPECT_EQ(panel.topPanel->ActiveSelf(), c.panel) << c.entries;
        EXPECT_EQ(VisibleRows(panel), c.rows) << c.entries;
        EXPECT_FALSE(panel.loading->ActiveInHierarchy());
        if (c.rows) {
            EXPECT_EQ(panel.userTopNameList[1]->text, "2. Nick2");
        }
    }
}

TEST_F(UserTopPanelTest, TheLearnersOwnRowIsNamedAndLitAndScoresAreShortened) {
    UserTopPanel& panel = *ShowLesson(1).userTop;
    Answer(0, {{1, "a", "Ann", 9999}, {2, "b", "<color=red>Bob</color>", 20}, {3, "me", "Me", 12345}});
    EXPECT_EQ(panel.userTopScoreList[0]->text, "9999XP");
    EXPECT_EQ(panel.userTopNameList[2]->text, "3. You");
    EXPECT_EQ(panel.userTopScoreList[2]->text, "12.3KXP");
    EXPECT_EQ(panel.userTopList[2]->sprite.texture, panel.activePanel.texture);
    EXPECT_EQ(panel.userTopNameList[2]->color, panel.activeColor);
    EXPECT_EQ(panel.userTopList[0]->sprite.texture, panel.normalPanel.texture);
    EXPECT_EQ(panel.userTopScoreList[0]->color, panel.normalColor);
    // Another learner's nick is text, not markup.
    EXPECT_EQ(panel.userTopNameList[1]->text, "2. <color=red>Bob</color>");
    EXPECT_FALSE(panel.userTopNameList[1]->richText);
}

TEST_F(UserTopPanelTest, AnAnswerForALessonShownBeforeOrAfterThePopupClosedIsIgnored) {
    StartLessonPopup& popup = ShowLesson(5);
    ShowLesson(6);
    Answer(0, Rows(3)); // lesson 5's, late
    EXPECT_EQ(VisibleRows(*popup.userTop), 0);
    EXPECT_TRUE(popup.userTop->loading->ActiveInHierarchy());
    Answer(1, Rows(3));
    EXPECT_EQ(VisibleRows(*popup.userTop), 3);
    ShowLesson(7);
    popup.Hide();
    Answer(2, {});
    EXPECT_TRUE(popup.userTop->topPanel->ActiveSelf()) << "a hidden popup waits for nothing";
    EXPECT_EQ(calls, (std::vector<std::string>{"list 5", "list 6", "list 7"}));
}

TEST_F(UserTopPanelTest, TheFoldIsTheProfilesAndCarriesToTheNextPopup) {
    StartLessonPopup& lesson = ShowLesson(1);
    UserTopPanel& panel = *lesson.userTop;
    EXPECT_TRUE(panel.userTopContent->ActiveSelf());
    EXPECT_EQ(panel.userTopExpandIcon->Transform().localScale.y, -1);
    panel.ToggleUserTop();
    EXPECT_FALSE(Profile::instance().IsShowLessonUserTop());
    EXPECT_FALSE(panel.userTopContent->ActiveSelf());
    EXPECT_EQ(panel.userTopExpandIcon->Transform().localScale.y, 1);
    ExamPassedPopup& result = ExamPassedPopup::CreateInstance(ExamArt::ExamPassedPopup(), *layer_);
    result.Show(Skill::Learn, 2, 100, 10);
    Advance(0.1);
    EXPECT_FALSE(result.userTop->userTopContent->ActiveSelf());
    EXPECT_EQ(result.userTop->userTopExpandIcon->Transform().localScale.y, 1);
}

TEST_F(UserTopPanelTest, ResultPopupsDropTheCachedListBeforeAskingAndStartPopupsDoNot) {
    ShowLesson(3);
    StartExamPopup::CreateInstance(StartArt::StartExamPopup(), *layer_).Show(Skill::Learn, 2, 0);
    LessonCompletePopup::CreateInstance(LessonArt::LessonCompletePopup(), *layer_)
        .Show(Skill::Learn, 1, 3, 100, 30, 10, 20);
    ExamPassedPopup::CreateInstance(ExamArt::ExamPassedPopup(), *layer_).Show(Skill::Learn, 2, 100, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"list 3", "list -2", "expire 3", "list 3", "expire -2", "list -2"}));
}

} // namespace
} // namespace tg::test
