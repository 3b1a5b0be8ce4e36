/*
 * Checks the answer tiles and the question card without an exercise around them. Tiles builds six
 * hand-wired tiles under one list, and Show then fills as many as it needs with the wrong answers
 * and the right one. Card builds the question with its countdown. Both report into the shared
 * events list, so a test sees the order and the number of reports. Animations are off unless a
 * test turns them on, which it does before building.
 */
#include "tests/shell/widgets/WidgetFixture.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/Timer.h"
#include "trainers/alphabet/AlphabetAnswerButton.h"
#include "trainers/alphabet/AlphabetAnswerList.h"
#include "trainers/alphabet/AlphabetQuestion.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using Answer = AlphabetAnswerList::Answer;

// Six bare Learn tiles and a card with a countdown, recording what they report.
class AlphabetTilesTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Profile::instance().effects.animateAnswer = Profile::instance().effects.animateQuestion = false;
    }

    AlphabetAnswerList& Tiles() {
        SceneObject& object = Root("Tiles");
        // The tree stays inactive until tiles, pointers and listeners are in place, so activation
        // finds the wiring complete.
        object.SetActive(false);
        auto& list = object.AddComponent<AlphabetAnswerList>();
        for (int i = 0; i < 6; ++i) {
            SceneObject& tileObject = SceneObject::Create(object, "Tile" + std::to_string(i));
            tileObject.AddComponent<Image>();
            tileObject.AddComponent<CanvasGroup>();
            tileObject.AddComponent<ButtonAnimated>();
            auto& tile = tileObject.AddComponent<AlphabetAnswerButton>();
            tile.dWrongFrameColor = Color::Rgba(200, 0, 0);
            const auto face = [&](const char* name) -> SceneObject& { return SceneObject::Create(tileObject, name); };
            tile.challenge = &face("Challenge");
            tile.challengeLabel = &SceneObject::Create(*tile.challenge, "Label").AddComponent<Text>();
            tile.correctAnswer = &face("Correct");
            tile.wrongAnswer = &face("Wrong");
            tile.wrongAnswerCourseLabel = &SceneObject::Create(*tile.wrongAnswer, "Course").AddComponent<Text>();
            tile.wrongAnswerNativeLabel = &SceneObject::Create(*tile.wrongAnswer, "Native").AddComponent<Text>();
            list.answerButtonList.push_back(&tile);
        }
        list.OnCorrect.Add([this] { events.push_back("correct"); });
        list.OnWrong.Add([this] { events.push_back("wrong"); });
        object.SetActive(true);
        Frames(1);
        return list;
    }
    // Course text comes first, native text second: Wrong(2) gives k0 with n0 and k1 with n1.
    static std::vector<Answer> Wrong(int n) {
        std::vector<Answer> answers;
        for (int i = 0; i < n; ++i) answers.push_back({"k" + std::to_string(i), "n" + std::to_string(i)});
        return answers;
    }
    static std::vector<int> ShownSlots(const AlphabetAnswerList& list) {
        std::vector<int> slots;
        for (int i = 0; i < 6; ++i)
            if (list.answerButtonList[i]->Owner().ActiveSelf()) slots.push_back(i);
        return slots;
    }
    // Skips hidden tiles, whose isCorrect may be left from an earlier round, and throws if no
    // shown tile fits, since it has to return a reference.
    static AlphabetAnswerButton& Tile(const AlphabetAnswerList& list, bool right) {
        for (const auto& tile : list.answerButtonList)
            if (tile->Owner().ActiveSelf() && tile->isCorrect == right) return *tile;
        throw std::runtime_error("no such tile");
    }

    std::vector<std::string> events;
};

TEST_F(AlphabetTilesTest, AnswersTakeTheirSlots) {
    AlphabetAnswerList& list = Tiles();
    // Four answers leave slot 2 empty and take 0, 1, 3 and 4; the other totals fill up from 0. One
    // list serves all rounds, so slot 2, shown for three answers, has to be hidden again for four.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0}}, {1, {0, 1}}, {2, {0, 1, 2}}, {3, {0, 1, 3, 4}}, {4, {0, 1, 2, 3, 4}}, {5, {0, 1, 2, 3, 4, 5}}};
    for (const auto& [wrong, slots] : cases) {
        list.Show(Wrong(wrong), {"か", "ka"});
        EXPECT_EQ(ShownSlots(list), slots) << wrong;
        // The index counts all six tiles, not just the shown ones.
        EXPECT_TRUE(list.answerButtonList[list.correctButtonIndex]->isCorrect);
        EXPECT_EQ(Tile(list, true).challengeLabel->text, "ka");
    }
}

TEST_F(AlphabetTilesTest, WrongTapTeachesThatTileAndTheOthersStayOpen) {
    AlphabetAnswerList& list = Tiles();
    list.Show({{"[き]", "ki"}}, {"か", "ka"});
    AlphabetAnswerButton& wrong = Tile(list, false);
    wrong.Click();
    // The tapped tile closes and turns to its wrong face, with bracketed text coloured. The right
    // tile must still accept a tap, so one position can report wrong and then correct.
    EXPECT_FALSE(wrong.interractable());
    EXPECT_TRUE(wrong.wrongAnswer->ActiveSelf());
    EXPECT_FALSE(wrong.challenge->ActiveSelf());
    EXPECT_EQ(wrong.wrongAnswerCourseLabel->text, "<color=#EE222B>き</color>");
    EXPECT_EQ(wrong.wrongAnswerNativeLabel->text, "ki");
    EXPECT_EQ(wrong.frameImage->color, Color::Rgba(200, 0, 0));
    AlphabetAnswerButton& right = Tile(list, true);
    EXPECT_TRUE(right.interractable());
    right.Click();
    EXPECT_TRUE(right.correctAnswer->ActiveSelf());
    EXPECT_THAT(events, ElementsAre("wrong", "correct"));
}

TEST_F(AlphabetTilesTest, APositionIsAnsweredOnceThoughHelpOrAResumeFollow) {
    AlphabetAnswerList& list = Tiles();
    list.Show(Wrong(2), {"か", "ka"});
    // The first call reports the answer and settles the position. The second call, switching the
    // tiles off and on, and a tap on the right tile must all add nothing.
    list.ShowCorrectAnswer();
    list.ShowCorrectAnswer();
    list.interractable(false);
    list.interractable(true);
    Tile(list, true).Click();
    EXPECT_THAT(events, ElementsAre("correct"));
    // The next letter opens the tiles again.
    list.Show(Wrong(2), {"さ", "sa"});
    list.ShowCorrectAnswer();
    EXPECT_THAT(events, ElementsAre("correct", "correct"));
}

TEST_F(AlphabetTilesTest, TilesAppearOneAfterAnotherWithAnimations) {
    Profile::instance().effects.animateAnswer = true;
    AlphabetAnswerList& list = Tiles();
    list.Show(Wrong(2), {"か", "ka"});
    const auto alpha = [&](int slot) { return list.answerButtonList[slot]->canvasGroup->alpha; };
    // Times add up across the calls: at 0.1 s slot 0 is visible and slot 1 is not, at 0.3 s slot 1
    // has joined it, and by 1.5 s slot 2 is at full alpha and normal size.
    Seconds(0.1);
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(alpha(1), 1);
    EXPECT_FLOAT_EQ(alpha(2), 0);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(alpha(2), 1);
    EXPECT_FLOAT_EQ(list.answerButtonList[2]->Transform().localScale.x, 1);
}

class AlphabetQuestionTest : public AlphabetTilesTest {
protected:
    AlphabetQuestion& Card() {
        SceneObject& parent = Root("Screen");
        // Half of 1080 is 540 and half of the card's 800 is 400, so it has to move 940 sideways to
        // leave the screen.
        parent.Transform().sizeDelta = {1080, 1920};
        SceneObject& object = SceneObject::Create(parent, "Card");
        object.SetActive(false);
        object.Transform().sizeDelta = {800, 800};
        auto& card = object.AddComponent<AlphabetQuestion>();
        card.label = &SceneObject::Create(object, "Kana").AddComponent<Text>();
        card.example = &SceneObject::Create(object, "Example").AddComponent<Text>();
        card.timer = &SceneObject::Create(object, "Timer").AddComponent<Timer>();
        card.OnTimeout.Add([this] { events.push_back("timeout"); });
        object.SetActive(true);
        Frames(1);
        return card;
    }
};

TEST_F(AlphabetQuestionTest, HiddenCountdownStaysPausedThroughAResume) {
    AlphabetQuestion& card = Card();
    // Zero seconds means no countdown: the timer is hidden, and a resume must not start it.
    card.Show("か", "", 0, {});
    EXPECT_FALSE(card.timer->Owner().ActiveSelf());
    card.ResumeTimer();
    Seconds(1);
    EXPECT_THAT(events, ::testing::IsEmpty());

    card.Show("か", "", 2, {});
    EXPECT_TRUE(card.timer->Owner().ActiveSelf());
    // Hiding has to stop the two-second countdown even when a resume follows: three seconds pass
    // without a timeout.
    card.HideTimer();
    card.ResumeTimer();
    Seconds(3);
    EXPECT_THAT(events, ::testing::IsEmpty());

    // A new Show starts a fresh countdown despite the earlier hiding; 0.5 s plus 1 s runs past its
    // one second, and a single timeout is reported.
    card.Show("か", "", 1, {});
    Seconds(0.5);
    EXPECT_NEAR(card.TimeSpent(), 0.5f, 0.11f);
    Seconds(1);
    EXPECT_THAT(events, ElementsAre("timeout"));
}

TEST_F(AlphabetQuestionTest, LeavesToTheRightOrLeftAndComesBackOnShow) {
    for (const bool animate : {false, true}) {
        Profile::instance().effects.animateQuestion = animate;
        AlphabetQuestion& card = Card();
        card.Show("か", "[か]さ", 0, {});
        EXPECT_EQ(card.example->text, "<color=#EE222B>か</color>さ");
        int done = 0;
        // The return value is the length of the move, 0.3 s, or 0 without animation; either way
        // the callback runs once and the card ends off screen.
        EXPECT_FLOAT_EQ(card.CorrectAnimation([&] { ++done; }), animate ? 0.3f : 0);
        Seconds(0.4);
        EXPECT_EQ(done, 1);
        EXPECT_GE(card.Transform().anchoredPosition.x, 940) << animate; // half the screen and half the card
        card.WrongAnimation([&] { ++done; });
        Seconds(0.4);
        EXPECT_LE(card.Transform().anchoredPosition.x, -940) << animate;
        // The card is still off to the left here, so Show has to put it back at its starting
        // position; its callback is the third.
        card.Show("き", "", 0, [&] { ++done; });
        Seconds(0.6);
        EXPECT_EQ(done, 3);
        EXPECT_EQ(card.Transform().anchoredPosition, card.initialAnchoredPosition);
        Destroy(*card.Owner().Parent());
        Frames(1);
    }
}

} // namespace
} // namespace tg::test
