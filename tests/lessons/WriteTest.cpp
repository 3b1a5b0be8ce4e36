#include "tests/lessons/LessonFixture.h"

#include "data/RemoteValues.h"
#include "lessons/LetterCardFrame.h"
#include "lessons/LetterList.h"
#include "lessons/LetterListArt.h"
#include "lessons/Write.h"
#include "platform/ui/Image.h"
#include "platform/core/Utf.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tg::test {
namespace {

using Skill = Profile::SkillType;
using Type = LessonEnums::AnswerType;

// The Write screen over word 2_1, いち（一）, or a bare board for words the
// dictionary does not hold. Every random draw takes its minimum unless a test
// scripts it, so layouts repeat.
class WriteTest : public LessonFixture {
protected:
    void SetUp() override {
        LessonFixture::SetUp();
        random = std::make_shared<ScriptedRandom>();
        Random::Set(random);
    }
    // A Write run whose first word has the Write history given.
    Write& RunWrite(const std::string& id, std::vector<int> history) {
        SetHistory(Skill::Write, id, std::move(history));
        return Run<Write>({id});
    }
    static LetterList& Board() { return *Lesson::instance->letterListControler; }
    LetterList& BareBoard() {
        LetterList& board = LetterListArt::Build(Root("Screen"), FramePalette::Day(), Color::White(),
                                                 Color::Rgba(0, 200, 0), Color::Rgba(200, 0, 0));
        Frame();
        return board;
    }
    static std::vector<LetterCardFrame*> Bank(const LetterList& board) {
        std::vector<LetterCardFrame*> tiles;
        for (const SyllableData& data : board.syllableList)
            if (data.letterCard && !data.letterCard->isCardUsed) tiles.push_back(data.letterCard.Get());
        return tiles;
    }
    static std::multiset<std::string> BankSyllables(const LetterList& board) {
        std::multiset<std::string> out;
        for (const LetterCardFrame* tile : Bank(board)) out.insert(tile->syllable);
        return out;
    }
    static std::string Shown(const LetterList& board) {
        std::string out;
        for (const auto& frame : board.Frames()) out += frame->letterTMP->text + "|";
        return out;
    }
    void TapTile(const LetterList& board, const std::string& syllable) {
        for (LetterCardFrame* tile : Bank(board))
            if (tile->syllable == syllable) return TapObject(tile->Owner());
        ADD_FAILURE() << "no tile " << syllable;
    }
    void TapFrame(const LetterList& board, int index) { TapObject(board.Frames()[index]->Owner()); }
    void Record(LetterList& board) {
        board.onNext.Add([this](Type type, float seconds) { outcomes.emplace_back(type, seconds); });
    }

    std::shared_ptr<ScriptedRandom> random;
    std::vector<std::pair<Type, float>> outcomes;
};

TEST_F(WriteTest, TheBracketedKanjiIsGivenAndTheKanaAreAsked) {
    RunWrite("2_1", {1, 1, 0, 0, 0}); // 2 of 5: difficulty 2
    LetterList& board = Board();
    ASSERT_EQ(board.Frames().size(), 5u);
    EXPECT_EQ(board.difficulty, 2);
    EXPECT_EQ(BankSyllables(board), (std::multiset<std::string>{"い", "ち"}));
    EXPECT_EQ(Shown(board), "||（|一|）|");
    for (int i = 0; i < 5; ++i) {
        const LetterCardFrame& frame = *board.Frames()[i];
        EXPECT_EQ(frame.isPermanentlyDisabled, i >= 2) << i;
        if (i >= 2) {
            EXPECT_EQ(frame.image->sprite.texture, frame.correctSprite.texture);
        }
    }
    EXPECT_EQ(Card().timer->timeAmount, 10); // 5 s a frame to fill
}

TEST_F(WriteTest, DifficultyOneNeverFillsTheWholeWord) {
    // g = 2 and keys that put both kana first: the draw covers the word.
    struct Case {
        std::vector<int> draws;
        int toFill;
    } cases[] = {
        {{2, -1, -1, 1, 1, 1}, 1},
        {{1, 1, 1, 1, 1, -1}, 2}, // the bracket drawn: both kana stay open
        {{1, -1, 1, 1, 1, 1}, 1},
    };
    LetterList& board = BareBoard();
    for (const Case& c : cases) {
        Random::Set(std::make_shared<ScriptedRandom>(c.draws));
        EXPECT_EQ(board.ShowLetterList("いち（一）", 1), c.toFill) << c.draws[0] << c.draws[1];
    }
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random::Set(nullptr);
        Random::Seed(seed);
        const int toFill = board.ShowLetterList("いち（一）", 1);
        EXPECT_TRUE(toFill == 1 || toFill == 2) << seed;
    }
}

TEST_F(WriteTest, DifficultyThreeAddsDistractorsUpToTwentyFourTiles) {
    const std::string kana = "あいうえおかきくけこさしすせそたちつてとなにぬね";
    struct Case {
        int syllables, difficulty;
        std::size_t tiles;
    } cases[] = {
        {23, 3, 24},
        {24, 3, 24},
        {23, 4, 24}, // served as 3
        {23, 2, 23},
        {6, 3, 8}, // [2, 4): the minimum, 2
    };
    LetterList& board = BareBoard();
    for (const Case& c : cases) {
        const std::string word = Utf::Utf16Substring(kana, 0, c.syllables);
        EXPECT_EQ(board.ShowLetterList(word, c.difficulty), c.syllables);
        EXPECT_EQ(board.syllableList.size(), c.tiles) << c.syllables << " at " << c.difficulty;
        EXPECT_EQ(board.difficulty, std::min(c.difficulty, 3));
    }
}

TEST_F(WriteTest, FramesAndTilesSplitIntoRows) {
    const auto spaced = [](int n, int space) {
        std::vector<std::string> s(n, "か");
        if (space >= 0) s[space] = " ";
        return s;
    };
    struct Case {
        int n, space, first, second, dropped;
    } frames[] = {{12, -1, 12, 0, -1}, {13, -1, 7, 6, -1}, {14, 5, 5, 8, 5}, {14, 0, 7, 7, -1}, {26, 5, 13, 13, -1}};
    for (const Case& c : frames) {
        const LetterList::RowPlan plan = LetterList::PlanFrameRows(spaced(c.n, c.space));
        EXPECT_EQ(std::tie(plan.first, plan.second, plan.dropped), std::tie(c.first, c.second, c.dropped)) << c.n;
    }
    const LetterList::RowPlan one = LetterList::PlanBankRows(std::vector<float>(6, 100), 1000);
    EXPECT_EQ(std::tuple(one.first, one.second, one.spacing), std::tuple(6, 0, 64.0f));
    const LetterList::RowPlan two = LetterList::PlanBankRows(std::vector<float>(7, 100), 400);
    EXPECT_EQ(std::tuple(two.first, two.second, two.spacing), std::tuple(4, 3, 14.0f));
}

TEST_F(WriteTest, ASpaceAtTheRowBreakLeavesNeitherFrameNorTile) {
    LetterList& board = BareBoard();
    EXPECT_EQ(board.ShowLetterList("あいうえお かきくけこさしす", 2), 13);
    EXPECT_EQ(board.syllableList.size(), 13u);
    EXPECT_EQ(board.Frames().size(), 13u);
    EXPECT_EQ(BankSyllables(board).count(" "), 0u);
    EXPECT_EQ(board.correctWord, "あいうえおかきくけこさしす");
    // Two rows: the first five above the other eight.
    const float top = board.Frames()[0]->Transform().WorldPosition().y;
    EXPECT_GT(top, board.Frames()[5]->Transform().WorldPosition().y);
    EXPECT_EQ(top, board.Frames()[4]->Transform().WorldPosition().y);
}

TEST_F(WriteTest, EqualKanaAreRightInEitherFrame) {
    LetterList& board = BareBoard();
    Record(board);
    board.ShowLetterList("ここ", 2);
    board.EnableInput();
    const std::vector<LetterCardFrame*> tiles = Bank(board);
    TapObject(tiles[1]->Owner());
    TapObject(tiles[0]->Owner());
    Advance(1.6 + 1.1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, Type::Correct);
}

TEST_F(WriteTest, AWrongSpellingIsReplayedAndTheWordReturnsToBeSpelledRight) {
    Write& write = RunWrite("2_1", {1, 1, 0, 0, 0});
    Advance(0.5);
    TapTile(Board(), "ち");
    TapTile(Board(), "い");
    EXPECT_TRUE(Board().cancelCheckPanel->ActiveSelf());
    Advance(1.6);
    EXPECT_EQ(write.totalWrongAnswer, 1);
    Advance(1); // the replay's moves
    EXPECT_EQ(Shown(Board()), "い|ち|（|一|）|");
    Advance(4);
    // The word comes back; spelt right it ends the run.
    // Now 1 of the last 5 answers is right: the draw gives い.
    ASSERT_EQ(Shown(Board()), "い||（|一|）|");
    Advance(0.5);
    TapTile(Board(), "ち");
    Advance(1.6);
    EXPECT_EQ(write.totalCorrectAnswer, 1);
    Advance(4);
    EXPECT_EQ(write.cardState(), Lesson::CardState::Finished);
}

TEST_F(WriteTest, ADistractorInAFrameGoesBackAndTheRightTileTakesItsPlace) {
    LetterList& board = BareBoard();
    Record(board);
    board.ShowLetterList("いち", 3); // [0, 1): no distractor by the draw
    ASSERT_EQ(board.syllableList.size(), 2u);
    board.ShowLetterList("いちに", 3); // [1, 2): one
    ASSERT_EQ(board.syllableList.size(), 4u);
    board.EnableInput();
    std::string extra;
    for (const LetterCardFrame* tile : Bank(board))
        if (tile->id == 3) extra = tile->syllable;
    TapTile(board, extra);
    TapTile(board, "ち");
    TapTile(board, "に");
    Advance(1.6 + 1.5);
    ASSERT_TRUE(outcomes.empty());
    EXPECT_EQ(Shown(board), "い|ち|に|");
    EXPECT_EQ(BankSyllables(board), std::multiset<std::string>{extra});
    Advance(2.1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, Type::Wrong);
}

TEST_F(WriteTest, TakingATileBackStopsTheCheckAndShowsTheBankAgain) {
    LetterList& board = BareBoard();
    Record(board);
    board.ShowLetterList("いちに", 3);
    board.EnableInput();
    TapTile(board, "い");
    TapTile(board, "ち");
    TapTile(board, "に");
    ASSERT_TRUE(board.cancelCheckPanel->ActiveSelf());
    EXPECT_EQ(board.hiddenObjectList.size(), 1u); // the distractor
    Advance(1);
    TapFrame(board, 1);
    EXPECT_FALSE(board.cancelCheckPanel->ActiveSelf());
    EXPECT_TRUE(board.hiddenObjectList.empty());
    Advance(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Shown(board), "い||に|");
    EXPECT_EQ(Bank(board).size(), 2u);
    // The cancel button sends back the last filled frame's tile.
    TapTile(board, "ち");
    ASSERT_TRUE(board.cancelCheckPanel->ActiveSelf());
    TapObject(board.cancelCheckButton->Owner());
    EXPECT_EQ(Shown(board), "い|ち||");
    Advance(3);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(WriteTest, ATileInFlightTakesOneFrameAndComesBackWhenItsFrameIsTapped) {
    Profile::instance().effects.animateAnswer = true;
    LetterList& board = BareBoard();
    board.ShowLetterList("いちに", 2);
    board.EnableInput();
    Advance(1.5); // the tiles have appeared
    LetterCardFrame& tile = *Bank(board)[0];
    TapObject(tile.Owner());
    TapObject(tile.Owner()); // still flying
    Advance(0.1);
    EXPECT_EQ(std::count_if(board.Frames().begin(), board.Frames().end(), [](const auto& f) { return f->IsUsed(); }), 1);
    board.LetterFrameClick(*board.Frames()[0]); // before it lands (a tap there would hit the tile)
    Advance(0.5);
    EXPECT_FALSE(board.Frames()[0]->IsUsed());
    EXPECT_EQ(Shown(board), "|||");
    EXPECT_FALSE(tile.isCardUsed);
    EXPECT_TRUE(tile.Owner().ActiveSelf());
}

TEST_F(WriteTest, APauseHoldsTheAutomaticCheck) {
    Write& write = RunWrite("2_1", {1, 1, 0, 0, 0});
    Advance(0.5);
    TapTile(Board(), "い");
    TapTile(Board(), "ち");
    write.Pause();
    Advance(3);
    EXPECT_EQ(write.totalCorrectAnswer, 0);
    write.Resume();
    Advance(1.6);
    EXPECT_EQ(write.totalCorrectAnswer, 1);
}

TEST_F(WriteTest, ATurnedScreenLaysTheWordOutAgainWithInputStillOff) {
    Write& write = RunWrite("2_1", {1, 1, 0, 0, 0});
    Advance(0.5);
    TapTile(Board(), "ち");
    Engine::Get().SetScreenSize({1920, 1080});
    Advance(0.1);
    EXPECT_EQ(Shown(Board()), "||（|一|）|"); // the learner starts over
    ASSERT_TRUE(Board().IsInputEnabled());
    write.Help();
    Engine::Get().SetScreenSize({1080, 1920});
    Advance(0.1);
    for (const SyllableData& data : Board().syllableList) EXPECT_FALSE(data.letterCard->button->interactable());
    Advance(4);
    EXPECT_EQ(write.activeWordId, "2_1"); // helped: asked again
    EXPECT_TRUE(Board().IsInputEnabled());
}

TEST_F(WriteTest, AReplayWaitsAtMostTwoSecondsForAMoveThatNeverEnds) {
    LetterList& board = BareBoard();
    Record(board);
    Profile::instance().effects.animateAnswer = true;
    board.ShowLetterList("いち", 2);
    board.EnableInput();
    Advance(1);
    board.AnswerTimeout();
    Advance(0.1);
    Destroy(board.syllableList[0].letterCard->Owner()); // its move dies with it and never reports
    Advance(2 + 1.5 + 0.2);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, Type::Timeout);
}

TEST_F(WriteTest, DifficultyFollowsTheWordsWriteShare) {
    struct Case {
        float progress;
        bool exam;
        int difficulty, fallback;
    } cases[] = {
        {0.2f, false, 1, 1}, {0.21f, false, 2, 2}, {0.6f, false, 2, 2}, // 0.6 in single precision
        {0.8f, false, 3, 3}, {0.81f, false, 4, 3}, {0.0f, true, 4, 3},
    };
    for (const Case& c : cases) {
        const Write::Difficulty d = Write::ByProgress(c.progress, c.exam);
        EXPECT_EQ(std::pair(d.difficulty, d.fallback), std::pair(c.difficulty, c.fallback)) << c.progress;
    }
    const DictionaryWord short_{.name = "niño"};
    DictionaryWord long_{.name = "una palabra bastante larga"};
    using Format = LessonEnums::AnswerFormatType;
    using Keys = Profile::KeyboardType;
    struct Plan {
        Write::Difficulty level;
        Format format;
        Keys keys;
        const DictionaryWord* word;
        int difficulty;
        std::string text;
        bool special;
    } plans[] = {
        {{4, 3}, Format::Default, Keys::Full, &short_, 4, "niño", true},
        {{4, 3}, Format::Default, Keys::Simple, &short_, 4, "nino", false},
        {{4, 3}, Format::Default, Keys::Simple, &long_, 3, long_.name, false},
        {{2, 2}, Format::Default, Keys::Simple, &long_, 2, long_.name, false},
        {{1, 1}, Format::FullKeyboard, Keys::Simple, &short_, 4, "nino", false},
        {{4, 3}, Format::BankOfChars, Keys::Simple, &short_, 3, "niño", false},
    };
    for (const Plan& p : plans) {
        const Write::WordPlan plan = Write::PlanWord(p.level, p.format, p.keys, *p.word, false);
        EXPECT_EQ(std::tie(plan.difficulty, plan.text, plan.specialCharacters), std::tie(p.difficulty, p.text, p.special))
            << p.word->name << " " << p.level.difficulty;
    }
    DictionaryWord article{.name = "amie", .article = "l'"};
    EXPECT_EQ(Write::PlanWord({2, 2}, Format::Default, Keys::Full, article, true).text, "l'amie");
    article.article = "la";
    EXPECT_EQ(Write::PlanWord({2, 2}, Format::Default, Keys::Full, article, true).text, "la amie");
}

// A Write exam takes its hearts from the remote "hearts_for_write_exam", not
// from the profile; its words are asked at the top difficulty the board has,
// and the exam menu's help replays the spelling on the board.
TEST_F(WriteTest, AWriteExamRunsOnItsOwnHeartsAtTheTopDifficulty) {
    RemoteValues::Install({[] { return true; }, [](std::string_view key) -> std::optional<std::string> {
                               if (key == "hearts_for_write_exam") return "1";
                               return std::nullopt;
                           }});
    Profile::instance().heartsPerExam = 3;
    Lesson::lessonType = Profile::LessonType::Exam;
    Lesson::id = 0;
    Write& exam = Run<Write>({"2_1", "2_2"});
    EXPECT_EQ(exam.heartCounterText->text, "1");
    EXPECT_EQ(Board().difficulty, 3);
    const std::string first = exam.activeWordId;
    Advance(0.5);
    TapObject(exam.examMenuHelpButton->Owner());
    EXPECT_EQ(exam.heartCounter, 1); // help costs no heart
    Advance(4);
    EXPECT_NE(exam.activeWordId, first);
    Advance(0.5);
    // Every open frame filled from the end of the bank: a wrong spelling.
    while (!Bank(Board()).empty() && Board().cancelCheckPanel && !Board().cancelCheckPanel->ActiveSelf())
        TapObject(Bank(Board()).back()->Owner());
    Advance(1.6);
    EXPECT_EQ(exam.totalWrongAnswer, 1);
    EXPECT_TRUE(exam.brokenHeart->ActiveInHierarchy());
    Advance(4);
    EXPECT_EQ(exam.heartCounter, 0);
    RemoteValues::Install({});
}

TEST_F(WriteTest, SpecialCharactersLoseTheirMarksOnlyInLowerCase) {
    EXPECT_EQ(Write::RemoveSpecialCharacters("áíéóúüñàâèêëîïùûôçäößìòãõ"), "aieouunaaeeeiiuuocaosioao");
    EXPECT_EQ(Write::RemoveSpecialCharacters("ÉcoleÑ いち（一）"), "ÉcoleÑ いち（一）");
}

} // namespace
} // namespace tg::test
