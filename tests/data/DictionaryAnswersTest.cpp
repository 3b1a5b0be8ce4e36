#include "data/Dictionary.h"
#include "data/RemoteValues.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Ranges = std::vector<std::pair<int, int>>;

class DictionaryAnswersTest : public ::testing::Test {
protected:
    void TearDown() override {
        Random::Set(nullptr);
        RemoteValues::Install({});
    }

    ScriptedRandom& Script(std::vector<int> ints = {}) {
        auto random = std::make_shared<ScriptedRandom>(std::move(ints));
        Random::Set(random);
        return *random;
    }

    static void SetAnswersSamePos(std::string text) {
        RemoteValues::Install({[] { return true; }, [text](std::string_view key) -> std::optional<std::string> {
                                   if (key == "answers_same_pos") return text;
                                   return std::nullopt;
                               }});
    }
};

std::vector<std::string> Ids(const std::vector<DictionaryWord>& words) {
    std::vector<std::string> ids;
    for (const auto& word : words) ids.push_back(word.id);
    return ids;
}

TEST_F(DictionaryAnswersTest, ShuffleListDrawsFromTheEndDownToTwo) {
    std::vector<int> empty, one{7};
    auto& idle = Script();
    Dictionary::ShuffleList(empty);
    Dictionary::ShuffleList(one);
    EXPECT_THAT(idle.asked, IsEmpty());
    EXPECT_THAT(one, ElementsAre(7));

    // k = 0 swaps with the last of [0, 3), then k = 1 with the last of [0, 2).
    std::vector<std::string> three{"a", "b", "c"};
    auto& random = Script({0, 1});
    Dictionary::ShuffleList(three);
    EXPECT_EQ(random.asked, (Ranges{{0, 3}, {0, 2}}));
    EXPECT_THAT(three, ElementsAre("c", "b", "a"));

    std::vector<DictionaryWord> words{{.id = "1_1"}, {.id = "1_2"}, {.id = "1_3"}, {.id = "1_4"}};
    auto& records = Script({1, 0, 0});
    Dictionary::ShuffleList(words);
    EXPECT_EQ(records.asked, (Ranges{{0, 4}, {0, 3}, {0, 2}}));
    EXPECT_THAT(Ids(words), ElementsAre("1_4", "1_3", "1_1", "1_2"));
}

// 1_1 is asked. 1_2 is its homograph, 1_3 shares its translation, 1_4 sounds
// the same: none of them is a wrong answer.
std::vector<DictionaryWord> Course() {
    return {
        {.id = "1_1", .name = "かみ（紙）", .trn = "kami", .pos = "n"},
        {.id = "1_2", .name = "かみ（紙）", .trn = "kami2", .pos = "n"},
        {.id = "1_3", .name = "ようし（用紙）", .trn = "youshi", .pos = "n"},
        {.id = "1_4", .name = "かみ（神）", .trn = "kami", .pos = "n"},
        {.id = "1_5", .name = "みず（水）", .trn = "mizu", .pos = "n"},
        {.id = "1_6", .name = "たべる（食べる）", .trn = "taberu", .pos = "verb"},
        {.id = "1_7", .name = "のむ（飲む）", .trn = "nomu", .pos = "verb"},
        {.id = "1_8", .name = "おおきい（大きい）", .trn = "ookii", .pos = "adjective"},
    };
}

std::vector<DictionaryWord> Native() {
    return {
        {.id = "1_1", .name = "paper"}, {.id = "1_2", .name = "sheet"}, {.id = "1_3", .name = "paper"},
        {.id = "1_4", .name = "god"},   {.id = "1_5", .name = "water"}, {.id = "1_6", .name = "eat"},
        {.id = "1_7", .name = "drink"}, {.id = "1_8", .name = "big"},
    };
}

TEST_F(DictionaryAnswersTest, OffersOnlyWrongAnswersInTheOrderLeftInTheCourseList) {
    const std::vector<std::string> wrong{"1_5", "1_6", "1_7", "1_8"};
    for (int seed = 0; seed < 20; ++seed) {
        Random::Set(nullptr);
        Random::Seed(static_cast<std::uint32_t>(seed));
        auto course = Course();
        const auto answers = Dictionary::GetAnswerWordIdList(course, Native(), "1_1", 10);

        std::vector<std::string> expected;
        for (const auto& id : Ids(course))
            if (std::find(wrong.begin(), wrong.end(), id) != wrong.end()) expected.push_back(id);
        EXPECT_EQ(answers, expected) << "seed " << seed;
    }
}

TEST_F(DictionaryAnswersTest, StopsAtTheAmountAfterShufflingTheWholeList) {
    auto course = Course();
    // Only the first draw moves anything: 1_1 and 1_8 change places.
    auto& random = Script({0, 6, 5, 4, 3, 2, 1});
    EXPECT_THAT(Dictionary::GetAnswerWordIdList(course, Native(), "1_1", 2), ElementsAre("1_8", "1_5"));
    EXPECT_EQ(random.asked, (Ranges{{0, 8}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}}));
    EXPECT_THAT(Ids(course), ElementsAre("1_8", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7", "1_1"));

    Script();
    EXPECT_THAT(Dictionary::GetAnswerWordIdList(course, Native(), "1_1", 0), IsEmpty());
}

TEST_F(DictionaryAnswersTest, AShortListGivesWhatItHas) {
    // 1_1 asked, 1_2 its homograph.
    auto all = Course();
    std::vector<DictionaryWord> course{all[0], all[1], all[4], all[5], all[6]};
    Script();
    EXPECT_THAT(Dictionary::GetAnswerWordIdList(course, Native(), "1_1", 5), UnorderedElementsAre("1_5", "1_6", "1_7"));
}

// Words of the same kind first, then (for a non-noun) the other non-nouns, then
// the rest, each group shuffled in that order; the caller's list keeps its order.
TEST_F(DictionaryAnswersTest, SamePartOfSpeechComesFirstWhenTheRemoteValueAsks) {
    SetAnswersSamePos(" True\n");
    struct Case {
        std::string question;
        std::vector<std::vector<std::string>> groups;
        Ranges asked;
    };
    const std::vector<Case> cases{
        {"1_1", {{"1_5", "1_9"}, {"1_6", "1_7", "1_8"}}, {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 3}, {0, 2}}},
        {"1_6",
         {{"1_7"}, {"1_8"}, {"1_1", "1_2", "1_3", "1_4", "1_5", "1_9"}},
         {{0, 2}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}}},
    };
    for (const auto& c : cases) {
        auto course = Course();
        course.push_back({.id = "1_9", .name = "いぬ（犬）", .trn = "inu", .pos = "n"});
        auto native = Native();
        native.push_back({.id = "1_9", .name = "dog"});
        const auto before = Ids(course);

        auto& random = Script();
        const auto answers = Dictionary::GetAnswerWordIdList(course, native, c.question, 10);

        SCOPED_TRACE(c.question);
        EXPECT_EQ(Ids(course), before);
        EXPECT_EQ(random.asked, c.asked);
        auto next = answers.begin();
        for (const auto& group : c.groups) {
            ASSERT_GE(answers.end() - next, static_cast<long>(group.size()));
            std::vector<std::string> part(next, next + static_cast<long>(group.size()));
            std::sort(part.begin(), part.end());
            EXPECT_EQ(part, group);
            next += static_cast<long>(group.size());
        }
        EXPECT_EQ(next, answers.end());
    }
}

TEST_F(DictionaryAnswersTest, OtherRemoteTextsLeaveTheWholeListShuffled) {
    for (const std::string text : {"false", "1", "yes", "truee"}) {
        SetAnswersSamePos(text);
        auto course = Course();
        auto& random = Script();
        Dictionary::GetAnswerWordIdList(course, Native(), "1_1", 3);
        EXPECT_EQ(random.asked.size(), course.size() - 1) << text;
    }
}

} // namespace
} // namespace tg
