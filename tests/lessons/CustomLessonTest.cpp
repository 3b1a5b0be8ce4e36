/*
 * Drives the custom lesson flow through its popups: the picker with its counters, the start card,
 * the result and the way back to the level map. A test first writes word progress into the shared
 * Profile, then opens a popup through Picker or Card, or creates the result itself, and reads the
 * popup's labels, buttons and static Lesson fields. Energy payment is replaced by a function that
 * agrees at once, and the target scenes are bare roots, so a start or a close can run through to a
 * scene change.
 */
#include "tests/lessons/LessonFixture.h"

#include "lessons/CustomArt.h"
#include "lessons/CustomCompletePopup.h"
#include "lessons/CustomLessonPopup.h"
#include "lessons/StartCustomPopup.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/LocalizationContent.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/widgets/DotSlider.h"
#include "shell/widgets/DropDownMenu.h"

namespace tg::test {
namespace {

using Skill = Profile::SkillType;
using Type = Profile::LessonType;

class CustomLessonTest : public LessonFixture {
protected:
    void SetUp() override {
        LessonFixture::SetUp();
        LocalizationContent::Load();
        Profile& profile = Profile::instance();
        // Some tests compare these histories as a whole, so entries from elsewhere would break
        // them.
        profile.favoriteWordsHistory.clear();
        profile.randomWordsHistory.clear();
        layer_ = &Root("Canvas");
        layer_->AddComponent<SceneLoader>();
        // A scene with a single root is enough here, because the tests read only the name of the
        // scene that became active.
        SceneManager::Get().Register("LevelMap", [](Scene& next) { SceneObject::CreateRoot(next, "StandIn"); });
        SceneManager::Get().Register("Learn", [](Scene& next) { SceneObject::CreateRoot(next, "StandIn"); });
        // The function is a static that outlives the test, so the old one is kept for TearDown to
        // put back.
        energy_ = ShellSeam::removeEnergy;
        ShellSeam::removeEnergy = [](int, std::function<void(bool)> paid) { paid(true); };
        // The ids keep the order of the course list. Words() indexes them without a bounds check,
        // so its n must not exceed their number; the largest n used here is 30.
        for (const DictionaryWord& word : Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, 1, 2))
            ids.push_back(word.id);
    }
    // Undoes the static changes before the base class takes its own down. Closing the card can
    // leave autoOpenCustom set to true, which would otherwise carry over into the next test.
    void TearDown() override {
        ShellSeam::removeEnergy = energy_;
        LevelMap::autoOpenCustom = false;
        LessonFixture::TearDown();
    }
    // The first n course words, each with one answer, changed by `change`.
    void Words(Skill skill, int n, const std::function<void(WordProgress&)>& change) {
        // Works on a local record and writes it back, so a change counts only after
        // SetWordProgress. The history is set before `change` runs, which lets a caller replace
        // it.
        Profile& profile = Profile::instance();
        for (int i = 0; i < n; ++i) {
            WordProgress word = profile.GetWordProgress(skill, ids[i]);
            word.history = {1};
            change(word);
            profile.SetWordProgress(skill, ids[i], word);
        }
    }
    // A review time of zero lies before the present of the clock, so the picker counts the word
    // among the old ones.
    static void Due(WordProgress& word) {
        word.reviewStep = 1;
        word.reviewTime = 0;
    }
    // Makes a new popup at each call and runs a few frames, so a second call shows counters worked
    // out afresh from the profile.
    CustomLessonPopup& Picker(Skill skill) {
        CustomLessonPopup& picker = CustomLessonPopup::CreateInstance(CustomArt::CustomLessonPopup(), *layer_);
        picker.Show(skill);
        Advance(0.1);
        return picker;
    }
    // Opens the card directly, without a picker, for tests that care only about the chosen word
    // set.
    StartCustomPopup& Card(Skill skill, Type type) {
        StartCustomPopup& card = StartCustomPopup::CreateInstance(CustomArt::StartCustomPopup(), *layer_);
        card.Show(skill, type);
        Advance(0.1);
        return card;
    }
    static std::string ActiveScene() { return SceneManager::Get().ActiveScene().Name(); }

    SceneObject* layer_ = nullptr;
    std::vector<std::string> ids;
    decltype(ShellSeam::removeEnergy) energy_;
};

// The counter and the run differ on purpose: with 30 mistakes the picker shows 30, while the card
// takes 24 of them. The dots follow the same data, so Learn has one and Listen, without any
// progress, has none.
TEST_F(CustomLessonTest, ThePickerCountsEverySetAndTheCardTakesAtMost24) {
    Words(Skill::Learn, 30, [](WordProgress& word) {
        word.isMistake = true;
        word.isFavorite = word.id.ends_with("_1");
    });
    CustomLessonPopup& picker = Picker(Skill::Learn);
    EXPECT_EQ(picker.mistakesCounterLabel->text, "30");
    EXPECT_EQ(picker.randomCounterLabel->text, "24");
    EXPECT_EQ(picker.oldCounterLabel->text, "0");
    EXPECT_EQ(picker.difficultCounterLabel->text, "0");
    EXPECT_TRUE(picker.mistakesStartButton->interactable());
    EXPECT_FALSE(picker.oldStartButton->interactable());
    EXPECT_FALSE(picker.difficultStartButton->interactable());
    EXPECT_TRUE(picker.mistakesWordsNotification->ActiveSelf());
    EXPECT_TRUE(picker.learnNotification->ActiveSelf());
    EXPECT_FALSE(picker.listenNotification->ActiveSelf());
    EXPECT_TRUE(picker.skillButtonNotification->ActiveSelf());
    TapObject(picker.mistakesStartButton->Owner());
    ASSERT_TRUE(StartCustomPopup::instance);
    // The picker is only hidden, not destroyed, so the reference to it can still be read here.
    EXPECT_FALSE(picker.Owner().ActiveSelf());
    StartCustomPopup& card = *StartCustomPopup::instance;
    EXPECT_EQ(card.wordIdList.size(), 24u);
    EXPECT_EQ(card.title->text, "Mistakes");
    EXPECT_EQ(card.learntText->text, "100%");
    EXPECT_EQ(card.priceText->text, "300");
    // Showing the card already fills the static Lesson fields that the run will read. Level and id
    // are 0 because the words come from a set and not from one course lesson.
    EXPECT_EQ(Lesson::lessonType, Type::Mistakes);
    EXPECT_EQ(Lesson::wordIdList, card.wordIdList);
    EXPECT_EQ(Lesson::level, 0);
    EXPECT_EQ(Lesson::id, 0);
    EXPECT_EQ(Lesson::lessonName, "Mistakes");
}

TEST_F(CustomLessonTest, OnceTodaysReviewsAreDoneDueWordsStayTrainableWithoutADot) {
    Words(Skill::Listen, 30, Due);
    Profile& profile = Profile::instance();
    EXPECT_EQ(Picker(Skill::Listen).oldCounterLabel->text, "30");
    EXPECT_TRUE(CustomLessonPopup::instance->listenNotification->ActiveSelf());
    // Spends the daily quota by hand. The loop changes an existing Listen entry and adds none, and
    // the reset time one hour ahead keeps the quota spent while the second picker counts.
    for (OldWordCounterType& entry : profile.oldWordsCounter.list)
        if (entry.skill == Skill::Listen) {
            entry.counter = CustomLessonPopup::DefaultOldWordsPerDay;
            entry.resetTime = Clock::LocalTicks() + ticks::PerHour;
        }
    CustomLessonPopup& picker = Picker(Skill::Listen);
    EXPECT_EQ(picker.oldCounterLabel->text, "0");
    EXPECT_FALSE(picker.oldWordsNotification->ActiveSelf());
    EXPECT_FALSE(picker.listenNotification->ActiveSelf());
    // The quota silences the counter and the dots only: the 30 due words remain, so the button
    // works and the card still gets its 24.
    EXPECT_TRUE(picker.oldStartButton->interactable());
    EXPECT_EQ(Card(Skill::Listen, Type::Old).wordIdList.size(), 24u);
}

// No Write word has progress, so there is nothing to take a share of; the card then shows 100%
// instead of dividing by zero, and both buttons are locked.
TEST_F(CustomLessonTest, AnEmptySetShowsAFullShareAndCannotStart) {
    StartCustomPopup& card = Card(Skill::Write, Type::Difficult);
    EXPECT_TRUE(card.wordIdList.empty());
    EXPECT_EQ(card.learntText->text, "100%");
    EXPECT_FALSE(card.startButton->interactable());
    EXPECT_FALSE(card.wordsButton->interactable());
}

TEST_F(CustomLessonTest, StartingAListWithAHistoryWordEmptiesThatHistory) {
    Words(Skill::Learn, 3, [](WordProgress& word) { word.isMistake = true; });
    Profile& profile = Profile::instance();
    // One random entry belongs to the run and "8_1" does not, yet both go: a single match empties
    // the whole history. The favourite history holds no word of the run and stays as it is.
    profile.AddRandomWordToHistory(ids[1]);
    profile.AddRandomWordToHistory("8_1");
    profile.AddFavoriteWordToHistory("8_2");
    StartCustomPopup& card = Card(Skill::Learn, Type::Mistakes);
    card.StartCustom();
    EXPECT_TRUE(profile.randomWordsHistory.empty());
    EXPECT_EQ(profile.favoriteWordsHistory, std::vector<std::string>{"8_2"}) << "no word of the run in it";
    Advance(2);
    EXPECT_EQ(ActiveScene(), "Learn");
}

TEST_F(CustomLessonTest, ShowingThePickerForAnotherSkillSwitchesItsChoiceSilently) {
    CustomLessonPopup& picker = Picker(Skill::Learn);
    int changes = 0;
    // The real handler is set aside while a counter stands in for it, so any change event raised
    // by Show would be seen.
    const auto wired = picker.skillDropDownMenu->OnChange;
    picker.skillDropDownMenu->OnChange = [&changes](const std::string&) { ++changes; };
    picker.Show(Skill::Write);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(picker.skillDropDownMenu->value(), "Write");
    EXPECT_EQ(picker.skill, Skill::Write);
    picker.skillDropDownMenu->OnChange = wired;
    std::vector<std::string> errors;
    // The sink writes to a local vector, so the previous one must be back before the test returns.
    const Log::Sink sink = Log::SetSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    picker.SkillChange("Listen");
    // An unknown name leaves the skill at Listen, the last valid choice, and logs one error.
    picker.SkillChange("Speak");
    Log::SetSink(sink);
    EXPECT_EQ(picker.skill, Skill::Listen);
    EXPECT_EQ(errors, std::vector<std::string>{"CustomLessonPopup:SkillChange() 'Speak' names no skill"});
}

TEST_F(CustomLessonTest, TheResultShowsGradeAndTimeAndStoresNothing) {
    struct Case {
        int percent, seconds, dots;
        // The clock shows minutes and seconds without hours: 3725 s is 1 h 2 min 5 s and reads
        // 02:05. A negative time reads 00:00. For the dots, 66 percent still gives one and 33
        // gives none.
        const char* clock;
    } cases[] = {{100, 59, 3, "00:59"}, {66, 3725, 1, "02:05"}, {33, -4, 0, "00:00"}};
    for (const Case& c : cases) {
        CustomCompletePopup& result = CustomCompletePopup::CreateInstance(CustomArt::CustomCompletePopup(), *layer_);
        result.Show(Skill::Learn, c.percent, c.seconds, Type::Random);
        Advance(1);
        EXPECT_EQ(result.grade->progress(), c.dots) << c.percent;
        EXPECT_EQ(result.timeScore->text, c.clock);
    }
    EXPECT_TRUE(Profile::instance().GetExpPoints().list.empty());
}

TEST_F(CustomLessonTest, ClosingTheRepeatedCardGoesBackToThePickerOnTheSameSkill) {
    Words(Skill::Listen, 3, [](WordProgress& word) { word.isMistake = true; });
    CustomCompletePopup& result = CustomCompletePopup::CreateInstance(CustomArt::CustomCompletePopup(), *layer_);
    result.Show(Skill::Listen, 100, 30, Type::Mistakes);
    Advance(0.1);
    TapObject(result.repeatButton->Owner());
    ASSERT_TRUE(StartCustomPopup::instance);
    EXPECT_EQ(StartCustomPopup::instance->wordIdList.size(), 3u);
    EXPECT_FALSE(result.Owner().ActiveSelf());
    // Set to a different skill on purpose, so that Listen at the end can only come from closing
    // the card.
    LevelMap::skill = Skill::Learn;
    Advance(0.1);
    TapObject(StartCustomPopup::instance->closeButton->Owner());
    // Gives the scene change time to finish before the active scene is read.
    Advance(2);
    EXPECT_EQ(ActiveScene(), "LevelMap");
    EXPECT_TRUE(LevelMap::autoOpenCustom);
    EXPECT_EQ(LevelMap::skill, Skill::Listen);
}

} // namespace
} // namespace tg::test
