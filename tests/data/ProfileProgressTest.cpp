/*
 * Checks how Profile records answers and turns them into review steps, daily quotas, shares,
 * scores and experience points. Tests either feed answers through the Inc and Update methods or
 * plant records straight into the stored lists, then read the outcome back. Records are kept per
 * skill, and the scores are worked out from each word's short history of right and wrong answers.
 * The clock matters throughout: a second answer to a word within a minute is dropped, so tests
 * that need several answers must advance it in between.
 */
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/core/Build.h"
#include "tests/data/ProgressFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Adds nothing to the shared fixture beyond a suite name. Now() is in whole Unix seconds here,
// matching uTimestamp and reviewTime, whereas quota reset times are in local ticks.
class ProfileProgressTest : public ProgressFixture {};

TEST_F(ProfileProgressTest, AnswersWithinAMinuteCountOnce) {
    const std::int64_t first = Now();
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    clock->AdvanceSeconds(30);
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    profile->IncWordProgressWrong(Skill::Learn, "1_1");
    // Neither the repeated right answer nor the wrong one 30 seconds later left a trace, so the
    // minute applies to the word and not to the kind of answer.
    WordProgress word = profile->GetWordProgress(Skill::Learn, "1_1");
    EXPECT_EQ(word.correct, 1);
    EXPECT_EQ(word.wrong, 0);
    EXPECT_THAT(word.history, ElementsAre(1));
    EXPECT_EQ(word.uTimestamp, first);

    // Exactly 60 s after the counted answer is still within the minute; any
    // fraction beyond it is not.
    clock->AdvanceSeconds(30);
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    EXPECT_EQ(profile->GetWordProgress(Skill::Learn, "1_1").correct, 1);
    // Now 60.5 seconds after the first answer. Dropped answers must not move the stamp, or this
    // one would be only 30.5 seconds after the last. The comparison also needs the clock's
    // fraction, because in whole seconds 60.5 looks like 60; the stored stamp is then cut to first
    // + 60.
    clock->AdvanceSeconds(0.5);
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    word = profile->GetWordProgress(Skill::Learn, "1_1");
    EXPECT_EQ(word.correct, 2);
    EXPECT_EQ(word.counter, 2);
    EXPECT_EQ(word.uTimestamp, first + 60);
    // One record, and only in the answered skill.
    EXPECT_THAT(Words(Skill::Learn), SizeIs(1));
    EXPECT_THAT(Words(Skill::Listen), IsEmpty());
}

TEST_F(ProfileProgressTest, AnswerStampedAheadOfTheClockCounts) {
    // The clock went back an hour, or the record came from a device whose clock ran ahead.
    for (std::int64_t stamp : {Now() + 3600, Now() + 1, std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::int64_t>::min()}) {
        // Emptied in each round so that the word has one record, carrying the stamp under test.
        Words(Skill::Write).clear();
        Add(Skill::Write, {.id = "2_1", .uTimestamp = stamp});
        profile->IncWordProgressWrong(Skill::Write, "2_1");
        const WordProgress word = profile->GetWordProgress(Skill::Write, "2_1");
        EXPECT_EQ(word.wrong, 1) << stamp;
        EXPECT_EQ(word.uTimestamp, Now()) << stamp;
    }
}

TEST_F(ProfileProgressTest, StreakAndHistoryFollowTheAnswers) {
    // In the history 1 is a right answer and 0 a wrong one, oldest first. The omitted uTimestamp
    // is 0, so the first answer is not held back by the minute rule.
    Add(Skill::Listen, {.id = "1_2", .counter = 5, .correct = 5, .history = {1, 1, 1, 1, 1}});
    profile->IncWordProgressWrong(Skill::Listen, "1_2");
    WordProgress word = profile->GetWordProgress(Skill::Listen, "1_2");
    EXPECT_THAT(word.history, ElementsAre(1, 1, 1, 1, 0));
    // A wrong answer ends a positive streak at 0 and does not step down from 5 to 4. Only the next
    // wrong one makes it -1, and a right answer then brings it back to 0, not to 1.
    EXPECT_EQ(word.counter, 0);
    EXPECT_EQ(word.wrong, 1);

    // One second more than the minute, so that the next answer counts.
    clock->AdvanceSeconds(61);
    profile->IncWordProgressWrong(Skill::Listen, "1_2");
    EXPECT_EQ(profile->GetWordProgress(Skill::Listen, "1_2").counter, -1);
    clock->AdvanceSeconds(61);
    profile->IncWordProgressCorrect(Skill::Listen, "1_2");
    word = profile->GetWordProgress(Skill::Listen, "1_2");
    EXPECT_EQ(word.counter, 0);
    // The last two answers pushed out two old entries: 1 1 1 1 0 became 1 1 1 0 0 and then 1 1 0 0
    // 1.
    EXPECT_THAT(word.history, ElementsAre(1, 1, 0, 0, 1));

    // A longer history from a file is cut to the last five as well.
    Add(Skill::Listen, {.id = "1_3", .history = {0, 0, 0, 1, 1, 1, 1}});
    profile->IncWordProgressWrong(Skill::Listen, "1_3");
    // Seven stored entries plus the new 0 make eight, of which the newest five remain.
    EXPECT_THAT(profile->GetWordProgress(Skill::Listen, "1_3").history, ElementsAre(1, 1, 1, 1, 0));
}

TEST_F(ProfileProgressTest, UnixTimesPast2038StayWhole) {
    // Above 2147483647, the largest signed 32-bit value, so a narrower type anywhere between the
    // clock and the saved file would change the number.
    const std::int64_t in2040 = 2'208'988'800; // 2040-01-01 00:00 UTC
    clock->SetUtcTicks(ticks::FromUnixSeconds(in2040));
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    profile->UpdateWordReviewStep(Skill::Learn, "1_1", true);
    const WordProgress word = profile->GetWordProgress(Skill::Learn, "1_1");
    EXPECT_EQ(word.uTimestamp, in2040);
    EXPECT_EQ(word.reviewTime, in2040);

    const bool wasDebug = Build::IsDebug();
    Build::SetDebug(true); // plain JSON
    profile->Save();
    // The debug flag is global, so it is put back right after saving and before the checks, and
    // does not reach other tests.
    Build::SetDebug(wasDebug);
    std::ifstream file(folder / "profile.crypt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find("\"uTimestamp\": 2208988800"), std::string::npos) << text.substr(0, 400);
}

TEST_F(ProfileProgressTest, MissingRecordsReadFreshAndAreNotStored) {
    // Looking up an unknown word gives a default record carrying the requested id. The empty lists
    // below show that reading does not create entries.
    const WordProgress word = profile->GetWordProgress(Skill::Learn, "1_4");
    EXPECT_EQ(word.id, "1_4");
    EXPECT_EQ(word.uTimestamp, 0);
    EXPECT_THAT(word.history, IsEmpty());
    const LessonProgress lesson = profile->GetLessonProgress(Skill::Write, -3);
    EXPECT_EQ(lesson.id, -3);
    EXPECT_EQ(lesson.progress, 0);
    EXPECT_THAT(Words(Skill::Learn), IsEmpty());
    EXPECT_THAT(profile->lessonProgress.list[2].lessonList, IsEmpty());

    // Stored in the place of the first record with that id, else appended.
    auto& lessons = profile->lessonProgress.list[2].lessonList;
    // Id -3 is there twice. Both writing and reading settle on the first match, so 20 becomes 90
    // and the second entry keeps its 30.
    lessons = {{7, 10, 1, 0}, {-3, 20, 1, 0}, {-3, 30, 1, 0}};
    profile->SetLessonProgress(Skill::Write, -3, {-3, 90, 2, Now()});
    profile->SetLessonProgress(Skill::Write, 8, {8, 100, 1, Now()});
    ASSERT_THAT(lessons, SizeIs(4));
    EXPECT_EQ(lessons[1].progress, 90);
    EXPECT_EQ(lessons[2].progress, 30);
    EXPECT_EQ(lessons[3].id, 8);
    EXPECT_EQ(profile->GetLessonProgress(Skill::Write, -3).progress, 90);
}

TEST_F(ProfileProgressTest, LevelsOfASkill) {
    profile->SetUserLevel(Skill::Listen, 4);
    profile->SetActiveLevel(Skill::Write, 2);
    EXPECT_EQ(profile->GetUserLevel(Skill::Listen), 4);
    // Skills that were not touched keep their start values, which are 1 for the user level and 0
    // for the active level.
    EXPECT_EQ(profile->GetUserLevel(Skill::Learn), 1);
    EXPECT_EQ(profile->GetActiveLevel(Skill::Write), 2);
    EXPECT_EQ(profile->GetActiveLevel(Skill::Learn), 0);
    // None has no entry: reads give the start values, writes change nothing.
    profile->SetUserLevel(Skill::None, 9);
    profile->SetActiveLevel(Skill::None, 9);
    profile->SetWordProgress(Skill::None, "1_1", {.id = "1_1"});
    EXPECT_EQ(profile->GetUserLevel(Skill::None), 1);
    EXPECT_EQ(profile->GetActiveLevel(Skill::None), 0);
    EXPECT_EQ(profile->GetWordProgress(Skill::None, "1_1").correct, 0);
}

TEST_F(ProfileProgressTest, ReviewStepMoves) {
    struct Case {
        int step;
        bool reset;
        int next;
    };
    // A reset falls back to step 3 from above 3, and otherwise to step 1, so even step 0 moves up
    // to 1. Without a reset the step grows by one, with no stop at 7. In both cases the review
    // time, planted as 5, becomes the present.
    for (const Case& c : {Case{0, true, 1}, Case{2, true, 1}, Case{3, true, 1}, Case{4, true, 3}, Case{5, true, 3},
                          Case{0, false, 1}, Case{7, false, 8}}) {
        Words(Skill::Learn) = {{.id = "1_1", .reviewStep = c.step, .reviewTime = 5}};
        profile->UpdateWordReviewStep(Skill::Learn, "1_1", c.reset);
        const WordProgress word = profile->GetWordProgress(Skill::Learn, "1_1");
        EXPECT_EQ(word.reviewStep, c.next) << c.step << " reset " << c.reset;
        EXPECT_EQ(word.reviewTime, Now());
    }
    // Setting the mark on a word with no record creates one; clearing it later updates that
    // record, so the list still holds one entry.
    profile->UpdateWordMistakeStatus(Skill::Listen, "2_2", true);
    EXPECT_TRUE(profile->GetWordProgress(Skill::Listen, "2_2").isMistake);
    profile->UpdateWordMistakeStatus(Skill::Listen, "2_2", false);
    EXPECT_FALSE(profile->GetWordProgress(Skill::Listen, "2_2").isMistake);
    EXPECT_THAT(Words(Skill::Listen), SizeIs(1));
}

TEST_F(ProfileProgressTest, ReviewStepListFromText) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> steps;
    };
    const std::vector<int> builtIn{10, 60, 360, 1440, 4320, 10080, 20160};
    // Numbers must be parted by exactly one space with none at either end. A sign is accepted, a
    // fraction or other text is not, and 2147483648 is one too large for an int. One bad part
    // refuses the whole text, so "10 x" does not leave a list of just 10.
    for (const Case& c : {Case{"10 60 360", true, {10, 60, 360}}, Case{"-5 +7 0", true, {-5, 7, 0}},
                          Case{"2147483647", true, {2147483647}}, Case{"10  60", false, builtIn},
                          Case{"10 60 ", false, builtIn}, Case{" 10", false, builtIn}, Case{"10 x", false, builtIn},
                          Case{"", false, builtIn}, Case{"2147483648", false, builtIn}, Case{"1.5", false, builtIn}}) {
        // Put back for each case, since the accepted texts before it replaced the list.
        profile->reviewStepList = builtIn;
        EXPECT_EQ(profile->SetReviewStepList(c.text), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(profile->reviewStepList, c.steps) << '"' << c.text << '"';
    }
}

TEST_F(ProfileProgressTest, DailyReviewQuota) {
    // A reference to the stored Listen entry, so changes made by Profile's methods show in it
    // directly.
    OldWordCounterType& counter = profile->oldWordsCounter.list[1];
    clock->AdvanceSeconds(1); // the new counter's reset time has passed
    // The result is what is left for today: the limit less the words already counted. Reading it
    // also restarts a count whose reset time has passed, so this call changes the stored entry.
    EXPECT_EQ(profile->GetOldWordCounter(Skill::Listen, 200), 200);
    // 11:00:01 local: next reset tomorrow at 01:00 local.
    EXPECT_EQ(counter.resetTime, ticks::FromDate(2026, 1, 2, 1));
    for (int i = 0; i < 3; ++i) profile->IncOldWordCounter(Skill::Listen);
    EXPECT_EQ(profile->GetOldWordCounter(Skill::Listen, 200), 197);
    EXPECT_EQ(profile->GetOldWordCounter(Skill::Learn, 200), 200);

    struct Case {
        const char* remote;
        int left;
    };
    // A remote limit replaces the 200 passed in, and three words are already counted. So 150
    // leaves 147, 12.9 is cut to 12 and leaves 9, and 2 leaves 0 rather than -1. 1e12 is first
    // held to 2147483647, which leaves 2147483644.
    for (const Case& c : {Case{"150", 147}, Case{"2", 0}, Case{"12.9", 9}, Case{"1e12", 2147483644}}) {
        SetRemote({{"old_words_per_day", c.remote}});
        EXPECT_EQ(profile->GetOldWordCounter(Skill::Listen, 200), c.left) << c.remote;
    }
    // The remote values are ready but lack the key, so the limit passed by the caller applies
    // again.
    SetRemote({});
    EXPECT_EQ(profile->GetOldWordCounter(Skill::Listen, 200), 197);

    // Only a reading after the reset time starts the count again.
    clock->SetUtcTicks(ticks::FromDate(2026, 1, 1, 23));
    profile->IncOldWordCounter(Skill::Listen);
    EXPECT_EQ(counter.counter, 4);
    clock->Advance(1);
    EXPECT_EQ(profile->GetOldWordCounter(Skill::Listen, 200), 200);
    EXPECT_EQ(counter.resetTime, ticks::FromDate(2026, 1, 3, 1));
}

TEST_F(ProfileProgressTest, TranscriptionBySetting) {
    using Transcription = Dictionary::TranscriptionType;
    struct Case {
        Transcription setting;
        bool ignoreNone;
        const char* nativeTrn;
        const char* shown;
    };
    // None shows nothing unless ignoreNone is set, and then the phonetic text is used. Native
    // falls back to the phonetic text when the word has no native one, so the player does not see
    // a blank.
    for (const Case& c :
         {Case{Transcription::None, false, "оха", ""}, Case{Transcription::None, true, "оха", "ohayou"},
          Case{Transcription::Phonetic, false, "оха", "ohayou"}, Case{Transcription::Native, false, "оха", "оха"},
          Case{Transcription::Native, true, "", "ohayou"}}) {
        profile->transcripton = c.setting;
        const DictionaryWord word{.id = "1_1", .trn = "ohayou", .trn_native = c.nativeTrn};
        EXPECT_EQ(profile->ExtractTranscription(word, c.ignoreNone), c.shown)
            << static_cast<int>(c.setting) << " " << c.ignoreNone;
    }
}

TEST_F(ProfileProgressTest, SharesOfRightAnswers) {
    Add(Skill::Learn, {.id = "1_1", .history = {1, 0, 1, 1}});
    Add(Skill::Learn, {.id = "1_2", .history = {}});
    Add(Skill::Learn, {.id = "1_3", .history = {1, 1}});
    // Three right answers out of four. An empty history and a missing record both give 0, which
    // avoids dividing by no answers.
    EXPECT_EQ(profile->GetWordProgressInPercent(Skill::Learn, "1_1"), 0.75f);
    EXPECT_EQ(profile->GetWordProgressInPercent(Skill::Learn, "1_2"), 0.0f);
    EXPECT_EQ(profile->GetWordProgressInPercent(Skill::Learn, "1_5"), 0.0f);
    EXPECT_EQ(profile->GetWordProgressInPercent(Skill::Listen, "1_1"), 0.0f);

    const std::vector<std::string> ids{"1_1", "1_2", "1_3", "1_5"};
    // Words without answers stay in the divisor: (0.75 + 0 + 1 + 0) / 4. The values are exact in
    // binary, so comparing floats for equality works here.
    EXPECT_EQ(profile->GetLessonProgressNormalized(Skill::Learn, ids), 1.75f / 4);
    const std::vector<DictionaryWord> words{{.id = "1_1"}, {.id = "1_3"}};
    EXPECT_EQ(profile->GetLessonProgressNormalized(Skill::Learn, words), 1.75f / 2);
    // Every word of the lesson ignored: nothing to average.
    EXPECT_EQ(profile->GetLessonProgressNormalized(Skill::Learn, std::vector<std::string>{}), 0.0f);
    EXPECT_EQ(profile->GetLessonProgressNormalized(Skill::Learn, std::vector<DictionaryWord>{}), 0.0f);
    EXPECT_EQ(profile->GetLessonProgressNormalized(Skill::Listen, ids), 0.0f);
}

TEST_F(ProfileProgressTest, LevelRealProgressCountsFiveAnswersAsWhole) {
    struct Case {
        std::vector<std::vector<int>> histories; // one word each; none: no record
        int score;
    };
    // Here a word's right answers are divided by 5 even when fewer were given, so three right ones
    // make 60 and not 100. The level is the average over its words, rounded: one right answer
    // among three words is 20 / 3 = 6.67 and gives 7. An empty level gives 0.
    for (const Case& c :
         {Case{{{1, 1, 1}}, 60}, Case{{{1, 1, 1, 1, 1}}, 100}, Case{{{1, 0, 1, 0, 0}}, 40}, Case{{{1}, {}}, 10},
          Case{{{1}, {}, {}}, 7}, Case{{{0, 0}}, 0}, Case{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 60}, Case{{}, 0}}) {
        Words(Skill::Write).clear();
        std::vector<DictionaryWord> level;
        for (std::size_t i = 0; i < c.histories.size(); ++i) {
            const std::string id = "3_" + std::to_string(i + 1);
            level.push_back({.id = id});
            // An empty history in the table stands for a word with no record at all, which still
            // counts in the level's average.
            if (!c.histories[i].empty()) Add(Skill::Write, {.id = id, .history = c.histories[i]});
        }
        EXPECT_EQ(profile->GetLevelRealProgressScore(Skill::Write, level), c.score)
            << testing::PrintToString(c.histories);
    }
}

TEST_F(ProfileProgressTest, WordStatsThresholdsAreInclusive) {
    struct Case {
        std::vector<int> history;
        WordStats stats;
    };
    // The share of right answers picks the group: four of five is already mastered, two of five
    // already learning, one of three still struggling. An empty history counts as a share of 0.
    for (const Case& c : {Case{{1, 1, 1, 1, 0}, {0, 0, 1}}, Case{{1, 1, 1, 1, 1}, {0, 0, 1}},
                          Case{{1, 1, 1, 0, 0}, {0, 1, 0}}, Case{{1, 1, 0, 0, 0}, {0, 1, 0}}, Case{{1, 0}, {0, 1, 0}},
                          Case{{1, 0, 0}, {1, 0, 0}}, Case{{0}, {1, 0, 0}}, Case{{}, {1, 0, 0}}}) {
        Words(Skill::Learn) = {{.id = "1_1", .history = c.history}};
        const WordStats stats = profile->GetWordStats(Skill::Learn, {"1_1"});
        EXPECT_EQ(stats.strugling, c.stats.strugling) << testing::PrintToString(c.history);
        EXPECT_EQ(stats.learning, c.stats.learning) << testing::PrintToString(c.history);
        EXPECT_EQ(stats.mastered, c.stats.mastered) << testing::PrintToString(c.history);
    }
    // A word without a record struggles.
    EXPECT_EQ(profile->GetWordStats(Skill::Learn, {"1_1", "1_2"}).strugling, 2);
}

TEST_F(ProfileProgressTest, SkillScoreTakesEachCourseWordsBestShare) {
    Add(Skill::Learn, {.id = "1_1", .history = {1, 1, 0, 0}});
    Add(Skill::Learn, {.id = "1_2", .history = {1}});
    Add(Skill::Learn, {.id = "99_1", .history = {1, 1}}); // its lesson left the dictionary
    Add(Skill::Learn, {.id = "1_9", .history = {1}});     // its word left the lesson
    Add(Skill::Listen, {.id = "1_1", .history = {1, 1, 1, 1}});
    Add(Skill::Listen, {.id = "2_1", .history = {0, 1}});
    Add(Skill::Listen, {.id = "1_2", .history = {0}});
    Add(Skill::Write, {.id = "2_2", .history = {1}});

    // Each word adds its best share among the asked skills, and the result is a sum, not an
    // average. Word 1_1 gives max(0.5, 1) = 1, 1_2 gives max(1, 0) = 1 and 2_1 gives 0.5, together
    // 2.5. Adding Write brings in 2_2 with 1 more.
    EXPECT_EQ(profile->GetSkillScore({Skill::Learn, Skill::Listen}), 2.5f);
    EXPECT_EQ(profile->GetSkillScore({Skill::Learn}), 1.5f);
    EXPECT_EQ(profile->GetSkillScore({Skill::Learn, Skill::Listen, Skill::Write}), 3.5f);
    EXPECT_EQ(profile->GetSkillScore({}), 0.0f);
}

TEST_F(ProfileProgressTest, MasteredLessonsCountOncePerLesson) {
    // A lesson is mastered at progress 100, so the 99 in the second list does not count. Lesson 1
    // is complete in two skills but counts once; with lesson 3 that makes two.
    profile->lessonProgress.list[0].lessonList = {{1, 100, 1, 0}, {4, 100, 1, 0}, {-1, 100, 1, 0}};
    profile->lessonProgress.list[1].lessonList = {{2, 99, 1, 0}};
    profile->lessonProgress.list[2].lessonList = {{1, 100, 1, 0}, {3, 100, 1, 0}};
    // Lesson 4 lies beyond the levels of the native dictionary; -1 is an exam.
    EXPECT_EQ(profile->GetLessonsMasteredCount({Skill::Learn, Skill::Listen, Skill::Write}), 2);
    EXPECT_EQ(profile->GetLessonsMasteredCount({Skill::Learn}), 1);
    EXPECT_EQ(profile->GetLessonsMasteredCount({Skill::Listen}), 0);
}

// A stored profile can hold any number; the next answer must not overflow it.
TEST_F(ProfileProgressTest, CountersFromAStoredProfileStopAtTheirLimits) {
    // Each record starts at the edge that the following call would push it past: up for right
    // answers and review steps, down for the streak of wrong ones. Signed overflow is undefined in
    // C++, so the limit must be tested before the step.
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    profile->SetWordProgress(Skill::Learn, "1_1", {.id = "1_1", .reviewStep = max, .counter = max, .correct = max});
    profile->SetWordProgress(Skill::Learn, "1_2", {.id = "1_2", .counter = min, .wrong = max});
    profile->IncWordProgressCorrect(Skill::Learn, "1_1");
    profile->UpdateWordReviewStep(Skill::Learn, "1_1", false);
    profile->IncWordProgressWrong(Skill::Learn, "1_2");
    const WordProgress right = profile->GetWordProgress(Skill::Learn, "1_1");
    const WordProgress wrong = profile->GetWordProgress(Skill::Learn, "1_2");
    EXPECT_EQ(right.counter, max);
    EXPECT_EQ(right.correct, max);
    EXPECT_EQ(right.reviewStep, max);
    EXPECT_EQ(wrong.counter, min);
    EXPECT_EQ(wrong.wrong, max);

    profile->oldWordsCounter.list[0].counter = max;
    profile->IncOldWordCounter(Skill::Learn);
    EXPECT_EQ(profile->oldWordsCounter.list[0].counter, max);

    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // The second call asks for 4 more than the 64-bit maximum. Both calls share skill, id and day,
    // so they meet in one entry, which stops at the maximum.
    profile->AddExpPoints(Skill::Learn, 1, most - 1);
    profile->AddExpPoints(Skill::Learn, 1, 5);
    EXPECT_EQ(profile->GetExpPoints().list.at(0).expPoints, most);
}

TEST_F(ProfileProgressTest, ExpPointsGatherPerLocalDay) {
    // 23:30 UTC is already the next day locally.
    clock->SetUtcTicks(ticks::FromDate(2025, 12, 31, 23, 30));
    profile->AddExpPoints(Skill::Learn, 3, 40);
    // Same day, skill and id as the call before, so it adds to that entry: 40 + 5000000000, more
    // than 32 bits can hold. A change in any one of the three opens a new entry, which gives four
    // in order of first use.
    profile->AddExpPoints(Skill::Learn, 3, 5'000'000'000);
    profile->AddExpPoints(Skill::Listen, 3, 7);
    profile->AddExpPoints(Skill::Learn, -2, 9);
    clock->Advance(ticks::PerDay);
    profile->AddExpPoints(Skill::Learn, 3, 1);

    const auto& list = profile->GetExpPoints().list;
    ASSERT_THAT(list, SizeIs(4));
    EXPECT_EQ(list[0].date, "2026-01-01");
    EXPECT_EQ(list[0].expPoints, 5'000'000'040);
    EXPECT_EQ(list[1].skill, Skill::Listen);
    EXPECT_EQ(list[2].id, -2);
    EXPECT_EQ(list[3].date, "2026-01-02");
    EXPECT_EQ(list[3].expPoints, 1);
}

TEST_F(ProfileProgressTest, ExamFailuresStartAtOnePoint) {
    // The first failure stores 1 whatever amount is passed; the second adds its 0.5 to reach 1.5.
    // The count belongs to the pair of skill and number, and a pair without failures reads 0.
    profile->IncExamFailedCount(Skill::Write, 2, 0.5f);
    EXPECT_EQ(profile->GetExamFailedCount(Skill::Write, 2), 1.0f);
    profile->IncExamFailedCount(Skill::Write, 2, 0.5f);
    EXPECT_EQ(profile->GetExamFailedCount(Skill::Write, 2), 1.5f);
    EXPECT_EQ(profile->GetExamFailedCount(Skill::Write, 3), 0.0f);
    EXPECT_EQ(profile->GetExamFailedCount(Skill::Learn, 2), 0.0f);
}

} // namespace
} // namespace tg
