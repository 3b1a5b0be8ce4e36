/*
 * Checks the question card apart from answering: the text that stands in for a hidden word, the
 * order of its callbacks around the countdown's restart, and the gender tags. The card lives in
 * the lesson scene, so the tests that need one call Run first.
 */
#include "tests/lessons/LessonFixture.h"

#include "platform/ui/Text.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"

namespace tg::test {
namespace {

using Skill = Profile::SkillType;

class QuestionTest : public LessonFixture {};

TEST_F(QuestionTest, TheHintShowsOneBlankALetterUpToTen) {
    LocalizationContent::Load();
    LocalizationTable::SetCurrentLanguage("en");
    EXPECT_EQ(Question::WordToWordHint(""), "\nTap to peek");
    EXPECT_EQ(Question::WordToWordHint("ねこ（猫）"), "_ _ _ _ _\nTap to peek"); // five UTF-16 units
    EXPECT_EQ(Question::WordToWordHint("abcdefghijk"), "11 letters\nTap to peek");
}

TEST_F(QuestionTest, WithoutAnimationTheCardArrivesBeforeItsCountdownRestarts) {
    SetHistory(Skill::Learn, "1_1", {1});
    Run({"1_1"});
    Question& card = Card();
    std::vector<std::string> order;
    // Drops the handlers already there, so only the test's own entry is recorded.
    card.OnAssetsReady.RemoveAll();
    card.OnAssetsReady.Add([&order] { order.push_back("assets"); });
    card.Pause();
    // A mark for the callback: it still reads 1 only if the countdown has not restarted yet. The
    // pause keeps the clock from moving it.
    card.timer->time = 1;
    card.ShowQuestion(Skill::Learn, "1_2", false, "", [&order, &card] {
        order.push_back(card.timer->time == 1 ? "arrived before the restart" : "arrived after");
    });
    Advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"arrived before the restart", "assets"}));
    EXPECT_EQ(card.timer->time, card.timer->timeAmount); // a new card restarts it, still paused
    EXPECT_TRUE(card.timer->isPaused);
}

TEST_F(QuestionTest, GenderTagsFollowTheWordWhenSwitchedOn) {
    SetHistory(Skill::Learn, "1_1", {1});
    Run({"1_1"});
    Question& card = Card();
    card.isGenderIconVisibile = true;
    const auto shown = [&card] {
        std::string tags;
        for (const auto& tag : card.genderTagList) tags += tag->ActiveSelf() ? "1" : "0";
        return tags;
    };
    // The tags stand in the order m, f, n, so "mf" lights the first two and an unknown letter
    // none.
    const std::pair<const char*, const char*> cases[] = {{"mf", "110"}, {"n", "001"}, {"x", "000"}};
    for (const auto& [gender, tags] : cases) {
        card.ShowWordGender(gender);
        EXPECT_EQ(shown(), tags) << gender;
    }
    // Switched off, even "f", which would light the second tag, clears them all.
    card.isGenderIconVisibile = false;
    card.ShowWordGender("f");
    EXPECT_EQ(shown(), "000");
}

} // namespace
} // namespace tg::test
