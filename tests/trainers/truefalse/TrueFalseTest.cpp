/*
 * Plays the true-or-false game in its real scene, mostly by tapping and swiping, and checks its
 * streak, progress bar, levels, rewards, word pool and tour. Time is simulated: each tick is a
 * sixtieth of a second, and a test waits for a card, answers it and advances the clock to let the
 * bar animate or drain. The word pool is a static list that outlives a scene, so it is cleared
 * around each test and set before a load. The two tuning tests need no scene and check the level
 * formulas alone.
 */
#include "tests/shell/frame/FrameFixture.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdTemplates.h"
#include "shell/menus/RewardPopup.h"
#include "shell/menus/SideMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/truefalse/TrueFalse.h"
#include "trainers/truefalse/TrueFalseScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tg::test {
namespace {

using Skill = Profile::SkillType;

TEST(TrueFalseTuningTest, AFullBarPaysMoreUpToLevelThirtyOne) {
    const TrueFalseTuning tuning;
    // Level 31 is the last to raise the reward, so level 50 pays the same 778.
    const std::pair<int, int> cases[] = {{1, 180}, {2, 189}, {3, 198}, {5, 219}, {10, 279},
                                         {20, 455}, {30, 741}, {31, 778}, {50, 778}};
    for (const auto& [level, reward] : cases) EXPECT_EQ(tuning.Reward(level), reward) << "level " << level;
}

TEST(TrueFalseTuningTest, TheBarDrainsFasterUpToLevelThirty) {
    const TrueFalseTuning tuning;
    // A full bar would last about 78 seconds on level 1 (1 / 0.0128) and about 38 on level 30 (1 /
    // 0.0262).
    EXPECT_NEAR(tuning.DrainPerSecond(1), 0.0128, 0.00005);
    EXPECT_NEAR(tuning.DrainPerSecond(30), 0.0262, 0.00005);
    EXPECT_EQ(tuning.DrainPerSecond(45), tuning.DrainPerSecond(30));
}

// The shipped scene over the shipped dictionary, for a learner without
// progress whose tour is done. This build has no word pictures or voices, so
// a card comes a frame after its answer; effects are off.
class TrueFalseTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        SaveManager::SetKeys("true-false-test-key-0123456789ab", "");
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        Engine::Get().SetScreenSize({1080, 1920});
        // The profile is a single shared instance, so progress, ignored words and the words
        // already shown are reset here; each of them changes which cards come up.
        Profile& profile = Profile::instance();
        profile.DeleteProfileProgress();
        for (IgnoreWordType& set : profile.ignoreWord.list) set.wordIdList.clear();
        profile.ResetTrueFalseWordsHistory();
        profile.effects.animateQuestion = profile.effects.animateAnswer = false;
        profile.MarkTutorialAsCompleted(TrueFalse::TutorialName);
        // An empty list makes the scene prepare its own pool, so a list left from another test
        // would silently replace it.
        TrueFalse::wordIdList.clear();
    }
    void TearDown() override {
        TrueFalse::wordIdList.clear();
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }

    // Without an argument the scene chooses the pool itself. The returned game belongs to the
    // scene just loaded, so a reference from an earlier call must not be used after the next one.
    TrueFalse& Play(std::vector<std::string> pool = {}) {
        TrueFalse::wordIdList = std::move(pool);
        Load();
        WaitForCard();
        return *game;
    }
    // A new visit: the scene (re)loads and its game starts.
    void Load() {
        // The scene is registered once and then loaded again by name for later visits.
        if (!SceneManager::Get().Has(TrueFalse::SceneName))
            SceneManager::Get().Register(TrueFalse::SceneName, TrueFalseScene::Build);
        SceneManager::Get().LoadScene(TrueFalse::SceneName);
        Tick();
        // The object can only be found once the tick above has carried out the load; the tick
        // after this starts the game.
        game = scene().Find("Canvas/TrueFalse")->GetComponent<TrueFalse>();
        Tick();
    }
    // An enabled button is the sign that a card accepts an answer. It is off between cards and
    // while the game is paused.
    bool CardOpen() const { return game->buttonTrue->interactable(); }
    // Stops after 120 frames at the latest and passes no result on; the assertion in Answer
    // catches a card that did not open.
    void WaitForCard() { FramesUntil([this] { return CardOpen(); }, 120); }
    void Advance(double seconds) {
        // Adding 0.5 rounds to the nearest tick, so 0.8 seconds are 48 ticks even if the product
        // falls slightly below 48.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Tick();
    }
    // Press and release fall in separate frames at the same point, so a tap costs two ticks of
    // game time.
    void TapObject(const SceneObject& object) {
        const Vector2 at = object.Transform().WorldRect().Center();
        Input::PointerDown(0, at);
        Tick();
        Input::PointerUp(0, at);
        Tick();
    }
    // Answers the open card, rightly or wrongly, with the buttons.
    void Answer(bool right) {
        ASSERT_TRUE(CardOpen()) << "no card waits for an answer";
        // The right button depends on the card. To answer a false pair wrongly, right and
        // isCardCorrect are both false, so they are equal and the true button is tapped.
        TapObject((game->isCardCorrect == right ? game->buttonTrue : game->buttonFalse)->Owner());
    }
    // Null means that no dialog is on screen, whether the popup was never created or is only
    // switched off.
    RewardPopup* Dialog() {
        SceneObject* popup = scene().Find("Canvas/Layers/PopupLayer/RewardPopup");
        return popup && popup->ActiveSelf() ? popup->GetComponent<RewardPopup>() : nullptr;
    }
    static std::vector<std::string> Level1Ids() {
        std::vector<std::string> ids;
        for (const DictionaryLesson& lesson : Dictionary::instance().GetLessonListByLevel(Dictionary::SourceType::Course, 1))
            for (const DictionaryWord& word : lesson.word_list) ids.push_back(word.id);
        return ids;
    }

    // Points into the loaded scene, which owns the game; every Load sets it again.
    TrueFalse* game = nullptr;
};

TEST_F(TrueFalseTest, ThePoolHoldsTheLessonsWithProgressElseLevelOneWithoutIgnoredWords) {
    Profile& profile = Profile::instance();
    const std::vector<std::string> level1 = Level1Ids();
    ASSERT_GE(level1.size(), 3u);
    // The word is ignored under Listen and must still be missing from the pool, which is not tied
    // to one skill.
    profile.AddIgnoreWord(Skill::Listen, level1[1]); // the list kept under Learn
    TrueFalse::PrepareWordIdList();
    std::vector<std::string> expected = level1;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(TrueFalse::wordIdList, expected);

    // Progress in one skill of a level-2 lesson: only that lesson, in its order.
    const std::vector<DictionaryLesson> level2 = Dictionary::instance().GetLessonListByLevel(Dictionary::SourceType::Course, 2);
    ASSERT_FALSE(level2.empty());
    const DictionaryLesson& lesson = level2.back();
    profile.SetUserLevel(Skill::Write, 2);
    WordProgress record = profile.GetWordProgress(Skill::Write, lesson.word_list.front().id);
    // A single answer in a single skill is enough to count as progress, and it also ends the
    // fallback to level 1.
    record.history = {1};
    profile.SetWordProgress(Skill::Write, lesson.word_list.front().id, record);
    TrueFalse::PrepareWordIdList();
    std::vector<std::string> lessonIds;
    for (const DictionaryWord& word : lesson.word_list) lessonIds.push_back(word.id);
    EXPECT_EQ(TrueFalse::wordIdList, lessonIds);
}

TEST_F(TrueFalseTest, NineQuickRightAnswersFillTheBarOnceAndPayTheLevelsEnergy) {
    // The finished level is counted in the ad manager's usage statistics, which are read at the
    // end, so a manager has to exist by then.
    AdSystem::AdTemplates::AddAdManager(scene());
    Play();
    // Each right answer adds an eighth, so eight would just fill the bar if nothing drained. Eight
    // waits of 0.8 seconds at about 0.0128 per second take off up to 0.08, which leaves it between
    // 0.85 and 1.
    for (int i = 0; i < 8; ++i) {
        Answer(true);
        WaitForCard();
        Advance(0.8); // the bar's animation ends; the bar drains while the card waits
    }
    EXPECT_EQ(game->correctAnswerCount, 8);
    EXPECT_EQ(game->gameLevel, 1);
    EXPECT_GT(game->ProgressValue(), 0.85f);
    EXPECT_LT(game->ProgressValue(), 1.f) << "eight answers leave the drained bar short of full";
    EXPECT_EQ(Dialog(), nullptr);

    Answer(true);
    Advance(1.6); // fills, then empties
    EXPECT_EQ(game->gameLevel, 2);
    EXPECT_EQ(game->gameLevelText->text, "2");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->type, RewardType::Energy);
    EXPECT_EQ(Dialog()->reward, 180);
    EXPECT_EQ(Dialog()->multiplyFactor, 2.f);
    EXPECT_EQ(AdSystem::AdManager::instance->usageStats().gameCompleteSinceLastAd(), 1);
    EXPECT_EQ(Profile::instance().trueFalseBestResult, 9);
}

TEST_F(TrueFalseTest, ARightAnswerWhileAFullBarStillFillsRaisesTheLevelOnce) {
    Play();
    // 0.9 plus an eighth passes 1, so this answer fills the bar, and the next one arrives while
    // that is still being animated.
    game->SetProgressValue(0.9f);
    Answer(true);
    WaitForCard();
    Advance(0.1); // the bar is still on its way to full
    ASSERT_LT(game->ProgressValue(), 1.f);
    Answer(true);
    EXPECT_EQ(game->gameLevel, 2) << "the full bar is finished first, and pays once";
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->reward, 180);
    Advance(1);
    EXPECT_EQ(game->gameLevel, 2);
    // The second answer's own eighth goes into the new bar and is not lost with the old one.
    EXPECT_NEAR(game->ProgressValue(), 0.125f, 0.01f);
}

TEST_F(TrueFalseTest, TheBarMovesByAnEighthAndStaysWithinItsEnds) {
    struct Case {
        float from;
        bool right;
        float to;
        int level;
    };
    // 0.8 + 0.125 is 0.925; 0.1 - 0.125 is held at 0; 0.95 + 0.125 fills the bar, which then
    // starts level 2 empty, without the excess.
    for (const Case& c : {Case{0.8f, true, 0.925f, 1}, Case{0.1f, false, 0.f, 1}, Case{0.95f, true, 0.f, 2}}) {
        Play();
        game->SetProgressValue(c.from);
        Answer(c.right);
        // The pause has to follow the answer, because a paused game has no open card to tap.
        game->Pause(); // no drain: the bar only animates
        Advance(1.6);
        EXPECT_NEAR(game->ProgressValue(), c.to, 0.001f) << c.from;
        EXPECT_EQ(game->gameLevel, c.level) << c.from;
    }
}

TEST_F(TrueFalseTest, AWrongAnswerEndsTheStreakAndKeepsTheBest) {
    Profile::instance().trueFalseBestResult = 2;
    Play();
    for (int i = 0; i < 3; ++i) {
        Answer(true);
        WaitForCard();
    }
    // Read while the streak is still running, so the new best must have been stored by the answer
    // itself, not by the end of the streak.
    EXPECT_EQ(Profile::instance().trueFalseBestResult, 3) << "a new best is kept at once";
    Answer(false);
    WaitForCard();
    EXPECT_EQ(game->correctAnswerCount, 0);
    EXPECT_EQ(game->currentResultText->text, "Streak: 0");
    EXPECT_EQ(game->bestResultText->text, "Best: 3");
}

TEST_F(TrueFalseTest, TheBarDrainsOnlyWhileACardWaitsAndTheGameRuns) {
    Play();
    game->SetProgressValue(0.5f);
    game->Pause();
    Advance(5);
    EXPECT_EQ(game->ProgressValue(), 0.5f);
    EXPECT_FALSE(CardOpen());
    game->Resume();
    // On level 1 five seconds take about 0.064, which leaves roughly 0.436.
    Advance(5);
    EXPECT_NEAR(game->ProgressValue(), 0.5f - 5 * game->tuning.DrainPerSecond(1), 0.002f);

    // Judged: a resume does not open the card to a second answer.
    game->SetProgressValue(0.5f);
    const std::string card = game->activeWordId;
    // The handler is called directly, because a disabled button would stop a tap before the game
    // could refuse it.
    game->OnCardTrue();
    game->Pause();
    game->Resume();
    game->OnCardTrue();
    // The card may be a true or a false pair, so one answer gives a streak of 1 or 0; 2 would mean
    // that the same card was judged twice.
    EXPECT_LE(game->correctAnswerCount, 1);
    EXPECT_NE(game->ProgressValue(), 0.5f - 0.25f);
}

TEST_F(TrueFalseTest, SwipesAnswerTrueToTheRightAndFalseToTheLeft) {
    Play();
    for (bool right : {true, false}) {
        WaitForCard();
        const int streak = game->correctAnswerCount;
        // Read before the swipe, since the answer may already bring in the next card.
        const bool correct = game->isCardCorrect;
        // Quick horizontal drags across the card.
        const Vector2 from{540, 900}, to{right ? 840.f : 240.f, 900};
        Input::PointerDown(0, from);
        Tick();
        Input::PointerUp(0, to);
        Tick();
        // Swiping left on a false pair is right as well: correct and right are both false, so the
        // streak grows.
        EXPECT_EQ(game->correctAnswerCount, correct == right ? streak + 1 : 0) << (right ? "right" : "left");
    }
}

TEST_F(TrueFalseTest, AfterEveryWordTheNextCardIsNeverTheOneJustShownAndAOneWordPoolShowsItsTruePair) {
    const std::vector<std::string> level1 = Level1Ids();
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        Play({level1.begin(), level1.begin() + static_cast<std::ptrdiff_t>(size)});
        std::string previous;
        // Twelve cards run through even the three-word pool several times, so the change from one
        // round to the next is covered as well.
        for (int card = 0; card < 12; ++card) {
            if (size == 1) EXPECT_TRUE(game->isCardCorrect) << "a lone word has no other to pair with";
            else EXPECT_NE(game->activeWordId, previous) << size << " words, card " << card;
            previous = game->activeWordId;
            // Right and wrong answers take turns, so the bar goes up and down by an eighth and
            // does not reach a level's end, whose dialog would get in the way.
            Answer(card % 2 == 0);
            WaitForCard();
        }
    }
}

TEST_F(TrueFalseTest, WordsOfAnEarlierVisitComeAfterAllOthers) {
    const std::vector<std::string> level1 = Level1Ids();
    const std::vector<std::string> pool{level1[0], level1[1], level1[2]};
    Profile::instance().AddTrueFalseWordToHistory(level1[0]);
    Play(pool);
    // A set, because the order of the two new words is not fixed; only the word from the history
    // has to come last.
    std::set<std::string> firstTwo{game->activeWordId};
    Answer(true);
    WaitForCard();
    firstTwo.insert(game->activeWordId);
    EXPECT_EQ(firstTwo, (std::set<std::string>{level1[1], level1[2]}));
}

TEST_F(TrueFalseTest, ADirectLoadPreparesThePoolAndAnEmptyPoolShowsTheNoWordsCard) {
    // The pool is empty here, so cards can only appear if the scene fills it on its own.
    Play();
    EXPECT_FALSE(game->activeWordId.empty());
    EXPECT_FALSE(game->noWordsCard->ActiveSelf());

    for (const std::string& id : Level1Ids()) Profile::instance().AddIgnoreWord(Skill::Learn, id);
    // The static list still holds the words of the first visit and would be used as it is, past
    // the words ignored since.
    TrueFalse::wordIdList.clear();
    // Load is used instead of Play, because no card will come to wait for.
    Load();
    Advance(1);
    EXPECT_TRUE(game->noWordsCard->ActiveSelf());
    EXPECT_FALSE(CardOpen());
    game->OnCardTrue();
    EXPECT_EQ(game->correctAnswerCount, 0);
    EXPECT_EQ(game->ProgressValue(), 0.f) << "no card, no drain";
}

TEST_F(TrueFalseTest, TheTourPointsAtTheBarAndTheButtonsAndAReplayReplacesIt) {
    Profile::instance().MarkTutorialAsIncomplete(TrueFalse::TutorialName);
    Play();
    Advance(0.1);
    ASSERT_TRUE(game->tutorial);
    SceneObject& layer = *scene().Find("Canvas/Layers/PopupLayer");
    Tutorial& tour = *game->tutorial;
    EXPECT_EQ(tour.Owner().Parent(), &layer);
    // The steps in the order of the tour. Each name is also the suffix of the step's hole and
    // arrow, and both must point at the same live widget.
    const std::pair<const char*, SceneObject*> steps[] = {{"Progress", &game->progress->Owner()},
                                                          {"False", &game->buttonFalse->Owner()},
                                                          {"True", &game->buttonTrue->Owner()}};
    for (const auto& [what, target] : steps) {
        SceneObject* active = nullptr;
        for (const auto& child : tour.Owner().Children())
            if (child->ActiveSelf() && child->GetComponent<TutorialStep>()) active = child.get();
        ASSERT_NE(active, nullptr) << what;
        TutorialStep& step = *active->GetComponent<TutorialStep>();
        for (const std::string& name : {std::string("Membrane Hole ") + what, std::string("Arrow ") + what})
            EXPECT_EQ(step.FindPointer(name)->pointToObject.Get(), target) << name;
        // The last step has no successor, and finishing it is what marks the tour as completed in
        // the profile.
        if (step.nextStep) step.NextStep();
        else step.FinishTutorial();
        Tick();
    }
    EXPECT_TRUE(Profile::instance().IsTutorialCompleted(TrueFalse::TutorialName));

    // The side menu's event starts the replay, although the profile already lists the tour as
    // completed.
    SideMenu::instance->OnTutorial.Invoke();
    Advance(0.1);
    ASSERT_TRUE(game->tutorial);
    EXPECT_NE(game->tutorial.Get(), &tour);
    int tours = 0;
    for (const auto& child : layer.Children())
        if (child->GetComponent<Tutorial>() && !child->IsDestroying()) ++tours;
    EXPECT_EQ(tours, 1);
    EXPECT_TRUE(game->trueFalseTutorial) << "the template stays a template";
}

} // namespace
} // namespace tg::test
