/*
 * Checks how a word is cut into tiles and how extra tiles are drawn to go with them. A word with
 * more characters than the limit has neighbouring tiles joined, one random pair at a time, until
 * it fits or no pair is left. The tests either script the random source and compare the ranges it
 * was asked for, or run many seeds and check what must hold for any draw. That source is shared by
 * the whole process, so the fixture resets it after each test.
 */
#include "data/Dictionary.h"
#include "platform/core/Utf.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using Ranges = std::vector<std::pair<int, int>>;
using Syllables = std::vector<std::string>;

class DictionarySyllablesTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Set(nullptr); }

    // The local shared pointer ends on return, so the reference lives only as long as Random holds
    // the object. Read asked before the next Script or Random::Set.
    ScriptedRandom& Script(std::vector<int> ints = {}) {
        auto random = std::make_shared<ScriptedRandom>(std::move(ints));
        Random::Set(random);
        return *random;
    }

    // count distinct kana of the extra pool from index first, as one word.
    std::string DistinctKana(int count, int first = 0) const {
        std::string word;
        for (int i = first; i < first + count; ++i) word += dictionary.extraCharList[static_cast<std::size_t>(i)];
        return word;
    }

    static std::string Joined(const Syllables& syllables) {
        std::string word;
        for (const auto& syllable : syllables) word += syllable;
        return word;
    }

    Dictionary dictionary;
};

TEST_F(DictionarySyllablesTest, WordsWithinTheLimitStayOneTilePerCharacter) {
    auto& random = Script();
    EXPECT_THAT(dictionary.WordToSyllableList("ねこ だ", 24), ElementsAre("ね", "こ", " ", "だ"));
    const Syllables tiles = dictionary.WordToSyllableList(DistinctKana(24), 24);
    EXPECT_EQ(tiles.size(), 24u);
    // The size is in bytes: a kana takes three in UTF-8.
    EXPECT_THAT(tiles, Each(SizeIs(3))); // one kana each
    EXPECT_THAT(dictionary.WordToSyllableList("", 24), IsEmpty());
    EXPECT_THAT(random.asked, IsEmpty());
}

TEST_F(DictionarySyllablesTest, ThirtyDistinctCharactersJoinSixPairs) {
    const std::string word = DistinctKana(30);
    // Always the first candidate: the pairs grow from the front, and each join
    // takes two candidates away.
    auto& random = Script();
    EXPECT_THAT(dictionary.WordToSyllableList(word, 24),
                ElementsAre("あい", "うえ", "おか", "きく", "けこ", "さし", "す", "せ", "そ", "た", "ち", "つ",
                            "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "ほ", "ま"));
    // 30 tiles have 29 neighbouring pairs. Joining the first leaves 29 tiles, but the new two-unit
    // tile can take no third kana, so 27 pairs remain, and so on for six joins.
    EXPECT_EQ(random.asked, (Ranges{{0, 29}, {0, 27}, {0, 25}, {0, 23}, {0, 21}, {0, 19}}));

    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        // The scripted source has to go first, or the seed would not decide the draws.
        Random::Set(nullptr);
        Random::Seed(seed);
        const Syllables tiles = dictionary.WordToSyllableList(word, 24);
        ASSERT_EQ(tiles.size(), 24u) << "seed " << seed;
        EXPECT_EQ(Joined(tiles), word);
        int pairs = 0;
        for (const auto& tile : tiles) {
            EXPECT_LE(Utf::Utf16Length(tile), 2u);
            pairs += Utf::Utf16Length(tile) == 2;
        }
        EXPECT_EQ(pairs, 6);
    }
}

TEST_F(DictionarySyllablesTest, LengthsCountInUtf16Units) {
    // The first character takes two units, so it already fills a tile of the
    // first limit; the join falls on the kana after it.
    const std::string word = "\U00020B9F" + DistinctKana(24);
    auto& random = Script();
    const Syllables tiles = dictionary.WordToSyllableList(word, 24);
    ASSERT_EQ(tiles.size(), 24u);
    EXPECT_EQ(tiles[0], "\U00020B9F");
    EXPECT_EQ(tiles[1], "あい");
    // 25 characters need one join. Of the 24 neighbouring pairs the first would be three units
    // long, which leaves 23.
    EXPECT_EQ(random.asked, (Ranges{{0, 23}}));
}

TEST_F(DictionarySyllablesTest, TilesThatCannotJoinStayAsTheyAre) {
    struct Case {
        std::string word;
        std::size_t tiles;
    };
    std::string repeated, spaced;
    for (int i = 0; i < 30; ++i) repeated += "か";
    // 13 kana with 12 separators between them make 25 tiles, one over the limit, and no two kana
    // touch.
    for (int i = 0; i < 13; ++i) spaced += (i ? (i % 2 ? " " : "-") : "") + dictionary.extraCharList[i];
    auto& random = Script();
    // With no pair to join, the list comes back longer than the limit and nothing is drawn.
    for (const Case& c : {Case{repeated, 30}, Case{spaced, 25}})
        EXPECT_EQ(dictionary.WordToSyllableList(c.word, 24).size(), c.tiles) << c.word;
    EXPECT_THAT(random.asked, IsEmpty());
}

TEST_F(DictionarySyllablesTest, SeparatorsAreNeverJoined) {
    // 12 + 1 + 14 + 1 + 1 = 29 tiles, so five joins are needed; the last kana has only a separator
    // beside it and stays alone.
    const std::string word = DistinctKana(12) + " " + DistinctKana(14, 12) + "-" + DistinctKana(1, 26);
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Random::Set(nullptr);
        Random::Seed(seed);
        const Syllables tiles = dictionary.WordToSyllableList(word, 24);
        EXPECT_EQ(tiles.size(), 24u);
        EXPECT_EQ(Joined(tiles), word);
        EXPECT_THAT(tiles, Contains(" "));
        EXPECT_THAT(tiles, Contains("-"));
        for (const auto& tile : tiles)
            EXPECT_TRUE(tile.size() == 1 || tile.find_first_of(" -") == std::string::npos) << tile;
    }
}

TEST_F(DictionarySyllablesTest, CandidatesNeedALoneSyllableNoSeparatorAndRoom) {
    struct Case {
        Syllables syllables;
        int maxSize;
        std::vector<int> candidates;
    };
    // An index names the right-hand tile of a pair, so 0 is never a candidate. At least one of the
    // two must occur once in the list: in the first case index 1 is あ beside あ and drops out,
    // while index 2 passes because い is single.
    const std::vector<Case> cases{
        {{"あ", "あ", "い", "う", "あ"}, 2, {2, 3, 4}},
        {{"か", "か", "き", "き"}, 2, {}},
        {{"か", " ", "き", "-", "く", "け"}, 2, {5}},
        {{"かき", "く", "け"}, 2, {2}},
        {{"かき", "く", "け"}, 3, {1, 2}},
        {{"か"}, 2, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dictionary.GetCandidateSyllableIndexList(c.syllables, c.maxSize), c.candidates)
            << Joined(c.syllables) << " " << c.maxSize;
    EXPECT_EQ(Dictionary::GetOccurInList({"か", "かか", "か"}, "か"), 2);
}

TEST_F(DictionarySyllablesTest, ToneMarksJoinTheTileBeforeThem) {
    EXPECT_FALSE(dictionary.IsSyllableToneMark("゛"));
    EXPECT_EQ(dictionary.GetToneMarkIndex("゛"), -1);

    dictionary.toneMarkList = {"゜", "゛"};
    EXPECT_TRUE(dictionary.IsSyllableToneMark("゛"));
    EXPECT_EQ(dictionary.GetToneMarkIndex("゛"), 1);
    // A leading mark has no tile before it and stands alone. The others join even though the word
    // is within the limit and the tile grows to three units.
    EXPECT_THAT(dictionary.WordToSyllableList("゛か゛゛き", 24), ElementsAre("゛", "か゛゛", "き"));
}

TEST_F(DictionarySyllablesTest, ExtraTilesAvoidKanaInsideJoinedTiles) {
    ASSERT_EQ(dictionary.extraCharList.size(), 138u);
    ASSERT_EQ(dictionary.extraCharList[0], "あ");
    ASSERT_EQ(dictionary.extraCharList[5], "か");

    auto& idle = Script();
    EXPECT_THAT(dictionary.GetExtraSyllableList({"かさ"}, 0), IsEmpty());
    EXPECT_THAT(idle.asked, IsEmpty());

    // か is drawn twice and rejected; あ may repeat, and a one-character
    // syllable does not keep its kana out.
    auto& random = Script({5, 0, 5, 0});
    EXPECT_THAT(dictionary.GetExtraSyllableList({"か", "さか", "あ"}, 2), ElementsAre("あ", "あ"));
    // Rejected kana stay in the range and cost a draw: four draws give two tiles.
    EXPECT_EQ(random.asked, (Ranges(4, {0, 138})));

    Random::Set(nullptr);
    const Syllables extra = dictionary.GetExtraSyllableList({"きか", "さ"}, 500);
    EXPECT_EQ(extra.size(), 500u);
    // In 500 draws from 138 kana, one that was allowed would be missing by luck in only about 3
    // runs of 100.
    EXPECT_THAT(extra, Not(Contains("か")));
    EXPECT_THAT(extra, Not(Contains("き")));
}

TEST_F(DictionarySyllablesTest, NoExtraTilesWhenTheWordHoldsEveryKana) {
    LogCapture log(LogLevel::Error);
    auto& random = Script();
    // Every draw would be rejected here and redrawing could not end, so this has to be noticed
    // before the first draw.
    EXPECT_THAT(dictionary.GetExtraSyllableList({DistinctKana(138)}, 3), IsEmpty());
    EXPECT_THAT(random.asked, IsEmpty());
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace tg
