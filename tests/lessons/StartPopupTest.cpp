#include "tests/lessons/LessonFixture.h"

#include "lessons/LevelLockedPopup.h"
#include "lessons/ReadyForExamPopup.h"
#include "lessons/StartArt.h"
#include "lessons/StartExamPopup.h"
#include "lessons/StartLessonPopup.h"
#include "platform/services/LocalizationContent.h"
#include "platform/ui/Text.h"
#include "platform/engine/SceneManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>
#include <set>

namespace tg::test {
namespace {

using Skill = Profile::SkillType;

std::string LessonOf(const std::string& wordId) { return wordId.substr(0, wordId.find('_')); }

int LevelOf(const std::string& wordId) {
    return Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, std::stoi(LessonOf(wordId))).level;
}

class StartPopupTest : public LessonFixture {
protected:
    void SetUp() override {
        LessonFixture::SetUp();
        for (IgnoreWordType& entry : Profile::instance().ignoreWord.list) entry.wordIdList.clear();
        LocalizationContent::Load();
        layer_ = &Root("Canvas");
        layer_->AddComponent<SceneLoader>();
        for (const char* name : {"Learn", "Listen", "Write", "LevelMap"})
            SceneManager::Get().Register(name, [](Scene& next) { SceneObject::CreateRoot(next, "StandIn"); });
        Neighbours::InternetManagerUserTopList = [this](Skill, int id, Neighbours::UserTopCallback, int) {
            asked.push_back(id);
        };
        charges_ = {ShellSeam::removeEnergy, ShellSeam::removeCoin};
        ShellSeam::removeEnergy = [this](int amount, std::function<void(bool)> paid) {
            energy.push_back(amount);
            if (paid) paid(charge);
        };
        ShellSeam::removeCoin = [this](int amount, bool, std::function<void(bool)> paid) {
            coins.push_back(amount);
            if (paid) paid(charge);
        };
    }
    void TearDown() override {
        Neighbours::InternetManagerUserTopList = {};
        ShellSeam::removeEnergy = charges_.first;
        ShellSeam::removeCoin = charges_.second;
        LessonFixture::TearDown();
    }
    StartLessonPopup& Lesson(int id, Skill skill = Skill::Learn) {
        StartLessonPopup& popup = StartLessonPopup::CreateInstance(StartArt::StartLessonPopup(), *layer_);
        popup.Show(skill, 1, id);
        Advance(0.1);
        return popup;
    }
    StartExamPopup& Exam(int level) {
        StartExamPopup& popup = StartExamPopup::CreateInstance(StartArt::StartExamPopup(), *layer_);
        popup.Show(Skill::Learn, level, 0);
        Advance(0.1);
        return popup;
    }
    static void SetResult(int id, int progress, int count) {
        Profile::instance().SetLessonProgress(Skill::Learn, id, {id, progress, count, 0});
    }

    SceneObject* layer_ = nullptr;
    std::vector<int> asked, energy, coins;
    bool charge = true;
    std::pair<decltype(ShellSeam::removeEnergy), decltype(ShellSeam::removeCoin)> charges_;
};

// A native lesson of the first course words of lessons 1 and 2, added for the test.
class FixtureLesson {
public:
    static constexpr int Id = 900;
    explicit FixtureLesson(int words) {
        DictionaryLesson lesson{Id, "Fixture", 1, {}};
        for (int i = 1; i <= words; ++i)
            lesson.word_list.push_back({.id = i <= 8 ? "1_" + std::to_string(i) : "2_" + std::to_string(i - 8)});
        Native().push_back(lesson);
    }
    ~FixtureLesson() { std::erase_if(Native(), [](const DictionaryLesson& l) { return l.id == Id; }); }
    static std::vector<DictionaryLesson>& Native() { return Dictionary::instance().GetDictionary(Dictionary::SourceType::Native); }
};

TEST_F(StartPopupTest, TheLessonCardHandsOverItsWordsWithoutTheIgnoredOnesInLessonOrder) {
    FixtureLesson fifteen(15);
    Profile& profile = Profile::instance();
    for (const char* ignored : {"1_2", "1_7", "2_3"}) profile.AddIgnoreWord(Skill::Learn, ignored);
    StartLessonPopup& popup = Lesson(FixtureLesson::Id);
    const std::vector<std::string> expected{"1_1", "1_3", "1_4", "1_5", "1_6", "1_8", "2_1",
                                            "2_2", "2_4", "2_5", "2_6", "2_7"};
    EXPECT_EQ(popup.wordIdList, expected);
    EXPECT_EQ(Lesson::wordIdList, expected);
    EXPECT_EQ(Lesson::lessonName, "Fixture");
    EXPECT_EQ(Lesson::lessonType, Profile::LessonType::Lesson);
    EXPECT_EQ(Lesson::id, FixtureLesson::Id);
    EXPECT_EQ(popup.statsTextRed->text, "12");
    // The record owns its list: the popup shown for another lesson leaves it.
    popup.wordIdList.clear();
    EXPECT_EQ(Lesson::wordIdList.size(), 12u);
}

TEST_F(StartPopupTest, TheLessonCardShowsGradeRepeatsPriceAndTheLearntShare) {
    struct Case {
        int progress, dots;
    } grades[] = {{0, 0}, {66, 1}, {67, 2}, {100, 3}};
    for (const Case& c : grades) {
        SetResult(2, c.progress, 4);
        StartLessonPopup& popup = Lesson(2);
        Advance(1);
        EXPECT_EQ(popup.grade->progress(), c.dots) << c.progress;
        EXPECT_EQ(popup.repeatText->text, "4");
        EXPECT_EQ(popup.priceText->text, "300");
    }
    // The ceiling of a float's 0.6 × 100 is 61; the share is rounded first.
    const auto share = [&](std::vector<std::vector<int>> histories) {
        Profile::instance().DeleteProfileProgress();
        FixtureLesson lesson(static_cast<int>(histories.size()));
        for (std::size_t i = 0; i < histories.size(); ++i) SetHistory(Skill::Learn, "1_" + std::to_string(i + 1), histories[i]);
        return Lesson(FixtureLesson::Id).learntText->text;
    };
    EXPECT_EQ(share({{1}, {1}, {1}, {0}, {}}), "60%");
    EXPECT_EQ(share({{1}, {0}, {}}), "34%");
    EXPECT_EQ(share({{1, 1}, {1, 0}}), "75%");
    EXPECT_EQ(share({}), "0%");
}

TEST_F(StartPopupTest, ALessonWhoseWordsAreAllIgnoredHandsOverAnEmptyRun) {
    const DictionaryLesson lesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Native, 1);
    for (const DictionaryWord& word : lesson.word_list) Profile::instance().AddIgnoreWord(Skill::Listen, word.id);
    StartLessonPopup& popup = Lesson(1, Skill::Listen);
    EXPECT_TRUE(Lesson::wordIdList.empty());
    EXPECT_EQ(popup.learntText->text, "0%");
    EXPECT_EQ(popup.sceneName, "Listen");
}

TEST_F(StartPopupTest, StartChargesThePriceAndLoadsTheSkillOnlyWhenPaid) {
    StartLessonPopup& lesson = Lesson(1, Skill::Write);
    charge = false;
    lesson.StartLesson();
    Advance(2);
    EXPECT_EQ(energy, std::vector<int>{300});
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), scene().Name());
    charge = true;
    lesson.StartLesson();
    Advance(2);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Write");
}

TEST_F(StartPopupTest, TheExamStartChargesCoinsAndLoadsTheSkill) {
    Exam(1).StartExam();
    Advance(2);
    EXPECT_EQ(coins, std::vector<int>{160});
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Learn");
}

TEST_F(StartPopupTest, TheExamDrawsOldPreviousAndCurrentWordsUpTo32) {
    // Levels 1 to 5 of the course hold 37 to 44 words each.
    struct Case {
        int level;
        int old, previous, current; // old: levels 1 to level - 2 together
    } cases[] = {{1, 0, 0, 32}, {2, 0, 12, 20}, {3, 8, 12, 12}, {5, 8, 12, 12}};
    for (const Case& c : cases) {
        const std::vector<std::string> ids = StartExamPopup::ExamWordIdList(Skill::Learn, c.level);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "no word twice";
        std::vector<int> levels;
        for (const std::string& id : ids) levels.push_back(LevelOf(id));
        // In this order: old words, the previous level's, the level's own.
        std::vector<int> expected(c.old, 0);
        expected.insert(expected.end(), c.previous, c.level - 1);
        expected.insert(expected.end(), c.current, c.level);
        for (int& level : levels)
            if (level < c.level - 1) level = 0;
        EXPECT_EQ(levels, expected) << "level " << c.level;
    }
    EXPECT_TRUE(StartExamPopup::ExamWordIdList(Skill::Learn, 0).empty());
}

TEST_F(StartPopupTest, IgnoredWordsLeaveTheExamBeforeItsShareIsCounted) {
    const auto level1 = Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, 1);
    for (std::size_t i = 5; i < level1.size(); ++i) Profile::instance().AddIgnoreWord(Skill::Learn, level1[i].id);
    const std::vector<std::string> ids = StartExamPopup::ExamWordIdList(Skill::Learn, 2);
    ASSERT_EQ(ids.size(), 32u);
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](const std::string& id) { return LevelOf(id) == 1; }), 5);
    for (const std::string& id : ids) EXPECT_FALSE(Profile::instance().IsIgnoreWord(Skill::Learn, id)) << id;
}

TEST_F(StartPopupTest, TheExamCardFillsTheRecordUnderTheNegativeLevel) {
    Profile::instance().SetLessonProgress(Skill::Learn, -3, {-3, 67, 2, 0});
    StartExamPopup& popup = Exam(3);
    Advance(1);
    EXPECT_EQ(popup.grade->progress(), 2);
    EXPECT_EQ(popup.repeatText->text, "2");
    EXPECT_EQ(popup.priceText->text, "160");
    EXPECT_EQ(popup.title->text, "Exam of level 3");
    EXPECT_EQ(Lesson::lessonName, "Exam of level 3");
    EXPECT_EQ(Lesson::lessonType, Profile::LessonType::Exam);
    EXPECT_EQ(Lesson::level, 3);
    EXPECT_EQ(Lesson::id, 0);
    EXPECT_EQ(Lesson::wordIdList.size(), 32u);
    EXPECT_EQ(asked, std::vector<int>{-3});
}

TEST_F(StartPopupTest, AnInvitationsButtonRaisesItsStartEventWithTheLevelInItsText) {
    LevelLockedPopup& locked = LevelLockedPopup::CreateInstance(StartArt::LevelLockedPopup(), *layer_);
    int started = 0;
    locked.OnStartExam.Add([&started] { ++started; });
    locked.Show(4);
    Advance(0.1);
    EXPECT_NE(locked.description->Owner().GetComponent<Text>()->text.find('4'), std::string::npos);
    TapObject(locked.startButton->Owner());
    EXPECT_EQ(started, 1);
    ReadyForExamPopup& ready = ReadyForExamPopup::CreateInstance(StartArt::ReadyForExamPopup(), *layer_);
    ready.Show(2, 93);
    Advance(0.1);
    EXPECT_EQ(ready.description->Owner().GetComponent<Text>()->text,
              "You know 93% of level 2. Take its exam to open the next level.");
}

} // namespace
} // namespace tg::test
