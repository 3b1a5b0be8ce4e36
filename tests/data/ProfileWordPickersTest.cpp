/*
 * Checks the Profile methods that pick word ids for practice, and the histories and ignored set
 * kept beside them. A test adds word records for a skill, calls a picker with a limit and compares
 * the ids; words outside the course are left out, and favourites and random words put those not
 * yet in their history first. Script() replaces the random source with given answers and records
 * the ranges asked for, so exact orders can be stated; elsewhere results are compared as sets or
 * by size. A limit of zero differs between pickers: favourites, mistakes and difficult words
 * return everything, random and due words nothing.
 */
#include "data/Profile.h"
#include "tests/data/ProgressFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;
using Ranges = std::vector<std::pair<int, int>>;

class ProfileWordPickersTest : public ProgressFixture {
protected:
    // A word under review whose step was set that many seconds ago.
    WordProgress& Review(Skill skill, const std::string& id, int step, std::int64_t secondsAgo) {
        // The time is relative to the test clock, so results do not depend on the real date. A
        // negative secondsAgo puts the time in the future.
        return Add(skill, {.id = id, .reviewStep = step, .reviewTime = Now() - secondsAgo});
    }
};

// An id counts only if it names an existing lesson and word in its exact spelling: empty and
// non-numeric ids fail, and "01_1" is not taken for "1_1".
TEST_F(ProfileWordPickersTest, RecordsOfWordsNoLongerInTheCourseAreLeftOut) {
    for (const char* id : {"1_1", "99_1", "1_9", "", "x_1", "01_1", "3_40"})
        Add(Skill::Learn, {.id = id, .isMistake = true});
    const std::vector<WordProgress> existing = profile->RemoveUnexistingWord(Words(Skill::Learn));
    ASSERT_THAT(existing, SizeIs(2));
    EXPECT_EQ(existing[0].id, "1_1");
    EXPECT_EQ(existing[1].id, "3_40");
    // The filter returns a new list; the profile keeps all seven records, so progress is not lost
    // when a word leaves the course.
    EXPECT_THAT(Words(Skill::Learn), SizeIs(7));
    EXPECT_THAT(profile->GetMistakesWordIdList(Skill::Learn, 0), UnorderedElementsAre("1_1", "3_40"));
}

// Three kinds of record must stay out: 99_1 is not in the course, 2_1 is no favourite, and 2_2 is
// a favourite of another skill.
TEST_F(ProfileWordPickersTest, FavouritesFreshFirstThenFromHistory) {
    for (const char* id : {"1_1", "1_2", "1_3", "1_4", "1_5", "99_1"})
        Add(Skill::Listen, {.id = id, .isFavorite = true});
    Add(Skill::Listen, {.id = "2_1"});
    Add(Skill::Learn, {.id = "2_2", .isFavorite = true});
    profile->AddFavoriteWordToHistory("1_2");
    profile->AddFavoriteWordToHistory("1_4");

    // Fresh 1_1 1_3 1_5: k = 0 swaps with the last, then k = 0 again; used 1_2 1_4 stay.
    const auto random = Script({0, 0, 1});
    // The shuffle goes from 1_1 1_3 1_5 to 1_5 1_3 1_1, then to 1_3 1_5 1_1. The used group draws
    // k = 1, its last place, and keeps its order. Cutting to 4 leaves all fresh words and one used
    // word.
    EXPECT_THAT(profile->GetFavoriteWordIdList(Skill::Listen, 4), ElementsAre("1_3", "1_5", "1_1", "1_2"));
    // Upper bounds are exclusive and a group of n words takes n - 1 draws. Each group is shuffled
    // on its own, so chance never moves a used word ahead of a fresh one.
    EXPECT_EQ(random->asked, (Ranges{{0, 3}, {0, 2}, {0, 2}}));

    Random::Set(nullptr);
    const std::vector<std::string> all = profile->GetFavoriteWordIdList(Skill::Listen, 0);
    ASSERT_THAT(all, SizeIs(5));
    EXPECT_THAT(std::vector(all.begin(), all.begin() + 3), UnorderedElementsAre("1_1", "1_3", "1_5"));
    EXPECT_THAT(std::vector(all.begin() + 3, all.end()), UnorderedElementsAre("1_2", "1_4"));
    // Three fresh words cover a limit of 2, so no word from the history may appear, whatever the
    // shuffle does.
    EXPECT_THAT(profile->GetFavoriteWordIdList(Skill::Listen, 2), IsSubsetOf({"1_1", "1_3", "1_5"}));
}

// Any record of the skill makes a word eligible, with no flag needed. Limit 0 gives nothing here,
// unlike the favourites, and a limit above the supply gives all there is.
TEST_F(ProfileWordPickersTest, RandomWordsAreEveryAnsweredWord) {
    for (const char* id : {"1_1", "1_2", "2_1", "99_9"}) Add(Skill::Write, {.id = id});
    profile->AddRandomWordToHistory("1_1");
    EXPECT_THAT(profile->GetRandomWordIdList(Skill::Write, 0), IsEmpty());
    const std::vector<std::string> picked = profile->GetRandomWordIdList(Skill::Write, 24);
    ASSERT_THAT(picked, SizeIs(3));
    // The one word from the history fills the last place, after the two fresh ones.
    EXPECT_EQ(picked.back(), "1_1");
    EXPECT_THAT(profile->GetRandomWordIdList(Skill::Write, 2), UnorderedElementsAre("1_2", "2_1"));
    EXPECT_THAT(profile->GetRandomWordIdList(Skill::Learn, 24), IsEmpty());
}

// Used words serve only as filler once the fresh ones run out. With two fresh and two used ids,
// limit 3 gives both fresh and one used, limit 9 gives all four, and zero or less empties the
// list.
TEST_F(ProfileWordPickersTest, ExcludeUsedWordsFillsUpToTheLimit) {
    const std::function<bool(const std::string&)> used = [](const std::string& id) { return id[0] == 'u'; };
    struct Case {
        int limit;
        std::size_t fresh, total;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-3, 0, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 2, 3}, Case{9, 2, 4}}) {
        std::vector<std::string> ids{"u1", "f1", "u2", "f2"};
        const std::vector<std::string>& result = Profile::ExcludeUsedWords(ids, c.limit, used);
        // The list is changed in place and the same object is returned, so a caller must not
        // expect its original ids to survive.
        EXPECT_EQ(&result, &ids);
        ASSERT_THAT(ids, SizeIs(c.total)) << c.limit;
        // Checks position as well as number: places before c.fresh hold fresh ids, and places from
        // there on hold used ones.
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(used(ids[i]), i >= c.fresh) << c.limit << " " << i;
    }
}

TEST_F(ProfileWordPickersTest, MistakesAndDifficultWordsAreShuffledAndCut) {
    struct Case {
        const char* id;
        std::vector<int> history;
        bool difficult;
    };
    // A 0 in the history is a wrong answer. The difficult cases have more zeros than ones: two
    // right and three wrong counts, while an even 1:1 does not, nor does an empty history.
    const std::vector<Case> cases{{"1_1", {0}, true},
                                  {"1_2", {1, 0, 0}, true},
                                  {"1_3", {1, 1, 0, 0, 0}, true},
                                  {"1_4", {1, 1, 1, 0, 0}, false},
                                  {"1_5", {}, false},
                                  {"2_1", {1, 0}, false},
                                  {"99_1", {0}, false}};
    // The mistake flag is set to match the difficulty, so both pickers have the same three words
    // to choose from.
    for (const Case& c : cases) Add(Skill::Learn, {.id = c.id, .isMistake = c.difficult, .history = c.history});
    EXPECT_THAT(profile->GetDifficultWordIdList(Skill::Learn, 0), UnorderedElementsAre("1_1", "1_2", "1_3"));
    EXPECT_THAT(profile->GetDifficultWordIdList(Skill::Learn, 2), SizeIs(2));
    // Zero, a negative number and any limit of at least the supply all mean no cut.
    for (int limit : {0, -1, 3, 7})
        EXPECT_THAT(profile->GetMistakesWordIdList(Skill::Learn, limit), SizeIs(3)) << limit;
    EXPECT_THAT(profile->GetMistakesWordIdList(Skill::Learn, 1), SizeIs(1));

    // 1_1 1_2 1_3: k = 1 swaps with the last, then k = 0 with the middle.
    const auto random = Script({1, 0});
    // 1_1 1_2 1_3 becomes 1_1 1_3 1_2, then 1_3 1_1 1_2. The whole list is shuffled before the cut
    // to 2, so every mistake has a chance of being picked.
    EXPECT_THAT(profile->GetMistakesWordIdList(Skill::Learn, 2), ElementsAre("1_3", "1_1"));
    EXPECT_EQ(random->asked, (Ranges{{0, 3}, {0, 2}}));
}

// Step n waits for interval n - 1 of the list, in minutes, and the word is due from that very
// second: step 1 means 600 seconds, so 599 is too early. Steps outside the list are clamped to its
// ends, and step 0 is never due. The huge age of 2_2 checks that the elapsed time does not
// overflow.
TEST_F(ProfileWordPickersTest, DueWordsFollowTheReviewIntervals) {
    Review(Skill::Learn, "1_1", 1, 599);            // 10 minutes not yet passed
    Review(Skill::Learn, "1_2", 1, 600);            // due
    Review(Skill::Learn, "1_3", 0, 1'000'000);      // not under review
    Review(Skill::Learn, "1_4", 8, 20160 * 60 - 1); // beyond the list: its last interval
    Review(Skill::Learn, "1_5", -2, 600);           // a negative step: the first interval
    Review(Skill::Learn, "2_1", 2, -3600);          // set ahead of the clock
    Review(Skill::Learn, "2_2", 3, std::numeric_limits<std::int64_t>::max() / 2);
    Review(Skill::Learn, "99_1", 1, 1'000'000); // no longer in the course
    // A negative limit means no limit, while 0 asks for no words at all.
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Learn, -1), UnorderedElementsAre("1_2", "1_5", "2_2"));
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Learn, 0), IsEmpty());

    // The remote default has six intervals, the last a week.
    ASSERT_TRUE(profile->SetReviewStepList("10 60 360 1440 4320 10080"));
    // Step 8 now falls back to 10080 minutes, or 604,800 seconds. 1_4 has waited 1,209,599, one
    // second short of the former last interval, so it becomes due without the clock moving.
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Learn, -1), UnorderedElementsAre("1_2", "1_4", "1_5", "2_2"));
    // Takes 1_1 from 599 to 600 seconds, exactly its interval.
    clock->AdvanceSeconds(1);
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Learn, -1), UnorderedElementsAre("1_1", "1_2", "1_4", "1_5", "2_2"));
}

// The picker takes 1.2 times the limit, rounded to the nearest whole number, shuffles those and
// cuts to the limit: 24 gives 28.8 and so 29, 2 gives 2.4 and so 2. Limit 40 would gather 48 but
// only 40 words are due.
TEST_F(ProfileWordPickersTest, DueWordsGatherTwentyPercentMoreThanAsked) {
    for (int n = 1; n <= 40; ++n) Review(Skill::Write, "3_" + std::to_string(n), 1, 3600);
    struct Case {
        int limit;
        int gathered;
    };
    for (const Case& c : {Case{10, 12}, Case{24, 29}, Case{2, 2}, Case{3, 4}, Case{40, 40}}) {
        const auto random = Script({});
        EXPECT_THAT(profile->GetOldWordIdList(Skill::Write, c.limit), SizeIs(std::min(c.limit, 40))) << c.limit;
        ASSERT_FALSE(random->asked.empty());
        // The first draw of a shuffle spans the whole group, so its upper bound reveals how many
        // words were gathered before the cut.
        EXPECT_EQ(random->asked.front(), std::pair(0, c.gathered)) << c.limit;
    }
}

// Due words are ordered by step before gathering, so chance only works among the lowest steps.
// Limit 1 gathers 1 word, the one with step 1; limit 2 gathers the words with steps 1 and 2 and
// shuffles them. All four words are past their intervals.
TEST_F(ProfileWordPickersTest, DueWordsOfLowStepsComeFirst) {
    Review(Skill::Listen, "1_1", 3, 100'000);
    Review(Skill::Listen, "1_2", 5, 1'000'000);
    Review(Skill::Listen, "1_3", 1, 100'000);
    Review(Skill::Listen, "1_4", 2, 100'000);
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Listen, 1), ElementsAre("1_3"));
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Listen, 2), UnorderedElementsAre("1_3", "1_4"));
    EXPECT_THAT(profile->GetOldWordIdList(Skill::Listen, -5), SizeIs(4));
}

TEST_F(ProfileWordPickersTest, HistoriesKeepWhatWasShown) {
    // Pointers to members let one body test three histories with the same behaviour; a further
    // history would need only one more row.
    struct History {
        void (Profile::*add)(const std::string&);
        bool (Profile::*contains)(std::string_view) const;
        void (Profile::*reset)();
        std::vector<std::string> Profile::*list;
    };
    for (const History& h : {History{&Profile::AddFavoriteWordToHistory, &Profile::IsFavoriteWordInHistory,
                                     &Profile::ResetFavoriteWordsHistory, &Profile::favoriteWordsHistory},
                             History{&Profile::AddRandomWordToHistory, &Profile::IsRandomWordInHistory,
                                     &Profile::ResetRandomWordsHistory, &Profile::randomWordsHistory},
                             History{&Profile::AddTrueFalseWordToHistory, &Profile::IsTrueFalseWordInHistory,
                                     &Profile::ResetTrueFalseWordsHistory, &Profile::trueFalseWordsHistory}}) {
        Profile& p = *profile;
        (p.*h.add)("1_1");
        (p.*h.add)("1_1");
        (p.*h.add)("2_3");
        // A word shown twice is stored twice, in the order shown; the list does not remove
        // duplicates.
        EXPECT_THAT(p.*h.list, ElementsAre("1_1", "1_1", "2_3"));
        EXPECT_TRUE((p.*h.contains)("2_3"));
        EXPECT_FALSE((p.*h.contains)("2_4"));
        (p.*h.reset)();
        EXPECT_THAT(p.*h.list, IsEmpty());
        EXPECT_FALSE((p.*h.contains)("1_1"));
    }
    // The last pass filled only the true/false history, so an empty list here shows that its words
    // did not land among the random ones.
    EXPECT_THAT(profile->randomWordsHistory, IsEmpty());
}

// The skill argument makes no difference: every call reads and writes the set in the first entry,
// and the other entries stay empty. Code that reads ignoreWord directly must use list[0].
TEST_F(ProfileWordPickersTest, OneIgnoredSetForEverySkill) {
    profile->AddIgnoreWord(Skill::Listen, "1_1");
    profile->AddIgnoreWord(Skill::Write, "1_2");
    for (Skill skill : {Skill::Learn, Skill::Listen, Skill::Write}) {
        EXPECT_TRUE(profile->IsIgnoreWord(skill, "1_1"));
        EXPECT_EQ(profile->GetIngoreWordCount(skill), 2);
    }
    auto& learnSet = profile->ignoreWord.list[0].wordIdList;
    EXPECT_THAT(learnSet, ElementsAre("1_1", "1_2"));
    EXPECT_THAT(profile->ignoreWord.list[1].wordIdList, IsEmpty());

    // Adding a word that is already present moves it to the end instead of storing it twice: 1_1
    // 1_2 becomes 1_2 1_1.
    profile->AddIgnoreWord(Skill::Learn, "1_1");
    EXPECT_THAT(learnSet, ElementsAre("1_2", "1_1"));
    // Deleting a word that is not in the set changes nothing, as the list left after the next
    // deletion shows.
    profile->DeleteIgnoreWord(Skill::Write, "2_5");
    profile->DeleteIgnoreWord(Skill::Write, "1_2");
    EXPECT_THAT(learnSet, ElementsAre("1_1"));
    EXPECT_FALSE(profile->IsIgnoreWord(Skill::Listen, "1_2"));

    // The pickers do not consult the set.
    Add(Skill::Learn, {.id = "1_1", .isFavorite = true});
    EXPECT_THAT(profile->GetFavoriteWordIdList(Skill::Learn, 0), ElementsAre("1_1"));
}

} // namespace
} // namespace tg
