/*
 * Drives the dictionary browser through its public fields and widgets and compares the rows it
 * builds with lists taken straight from Dictionary and DictionarySearch. Lists are built over
 * several frames, so a test changes something, lets Built run the frames until the list is done,
 * and only then reads the rows. Rows are recognised by object name, which encodes their kind and
 * id. A few tests put word cards under a bare list object instead, to check the card without the
 * browser. Learner state lives in the profile and is set before the rows that depend on it are
 * made.
 */
#include "DictionaryFixture.h"

#include "platform/core/Build.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "shell/localization/Localize.h"
#include "platform/ui/Text.h"
#include "shell/assets/AssetManager.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DropDownMenu.h"
#include "tests/platform/core/LogCapture.h"
#include "trainers/dictionary/CategoryName.h"
#include "trainers/dictionary/DictionaryRowTemplates.h"
#include "trainers/dictionary/DictionarySearch.h"
#include "trainers/dictionary/LessonDictionarySkillTheme.h"
#include "trainers/dictionary/LessonWordListFull.h"
#include "trainers/dictionary/LessonWordListShort.h"
#include "trainers/dictionary/LetterPagination.h"
#include "trainers/dictionary/RowList.h"
#include "trainers/dictionary/WordFull.h"
#include "trainers/dictionary/WordShort.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds row lookup and expected row names to the dictionary fixture, so that tests can compare
// whole lists as vectors of names.
class LessonDictionaryTest : public DictionaryFixture {
protected:
    // Meant for a first show: it expects the build to take at least one frame, which does not hold
    // when the browser keeps a list it already has.
    LessonDictionary& Shown(Skill skill = Skill::Learn) {
        LessonDictionary& browser = Browser();
        browser.Show(skill);
        EXPECT_GT(Built(browser), 0);
        return browser;
    }
    // Gives the names expected for one level in display order: the header first, then one
    // collapsed row per lesson, such as "Lesson1".
    static std::vector<std::string> LessonRows(int level) {
        std::vector<std::string> rows{"CategoryName"};
        for (const DictionaryLesson& lesson :
             Dictionary::instance().GetLessonListByLevel(Dictionary::SourceType::Course, level))
            rows.push_back("Lesson" + std::to_string(lesson.id));
        return rows;
    }
    // The name selects the state of a row as well as its id: "Lesson1" is the collapsed lesson and
    // "Lesson1Full" the expanded one, "Word1_1" is the short row and "Card1_1" its card.
    template <typename T>
    static T& Row(SceneObject& container, const std::string& name) {
        SceneObject* row = container.Find(name);
        EXPECT_NE(row, nullptr) << name;
        return *row->GetComponent<T>();
    }
    // An unset label gives a visible marker, so the comparison fails with a readable text instead
    // of dereferencing null.
    static std::string TextOf(const Ref<Text>& label) { return label ? label->text : "<none>"; }
    // Opens the words of lesson 1 as a given list and the card of its first word.
    WordFull& CardOfFirstWord(LessonDictionary& browser) {
        browser.Show(Skill::Learn, CourseLesson(1).word_list);
        Built(browser);
        // The card does not exist until the short row is opened, so the row has to be looked up
        // and expanded before the card can be found by name.
        Row<WordShort>(browser.WordContainer(), "Word1_1").ShowMore();
        Frame();
        return Row<WordFull>(browser.WordContainer(), "Card1_1");
    }
};

TEST_F(LessonDictionaryTest, ASkillOpensLevelOneUnderItsHeaderAndASecondShowKeepsTheList) {
    LessonDictionary& browser = Shown();
    SceneObject& lessons = browser.LessonContainer();
    EXPECT_EQ(Rows(lessons), LessonRows(1));
    EXPECT_EQ(Row<CategoryName>(lessons, "CategoryName").titleLabel->Owner().GetComponent<Text>()->text, "Level 1");
    EXPECT_EQ(TextOf(Row<LessonWordList>(lessons, "Lesson1").titleLabel), "Greetings");
    EXPECT_EQ(browser.levelPagination->ActivePage(), 1);
    EXPECT_FALSE(browser.wordScrollRect->Owner().ActiveSelf());

    // The address of the row is kept as its identity: a rebuilt list could have the same names,
    // but its rows would be other objects.
    LessonWordList* first = &Row<LessonWordList>(lessons, "Lesson1");
    browser.Hide();
    browser.Show(Skill::Learn);
    EXPECT_FALSE(browser.IsBuildingLessons());
    // Gives a rebuild that starts late some frames in which to replace the row.
    Frames(3);
    EXPECT_EQ(&Row<LessonWordList>(lessons, "Lesson1"), first);
}

TEST_F(LessonDictionaryTest, LevelPageZeroListsEveryLevelUnderItsHeaderWithinTwelveFrames) {
    LessonDictionary& browser = Shown();
    // Page 0 stands for all levels, while the pages above it carry the number of their level.
    browser.levelPagination->SelectPage(0);
    const int frames = Built(browser);
    // The lower bound shows that the build is spread over frames, the upper one that it does not
    // drag on.
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 12);
    std::vector<std::string> expected;
    for (int level = 1; level <= Dictionary::instance().GetMaxLevel(); ++level)
        for (const std::string& row : LessonRows(level)) expected.push_back(row);
    EXPECT_EQ(Rows(browser.LessonContainer()), expected);
}

TEST_F(LessonDictionaryTest, LessonRowsShowTheirShareAndComeFromTheTemplateOfTheirKind) {
    // One right answer out of two for every word makes the lesson's share 50, shown as text and as
    // a fill of 0.5. Five right answers for every word make lesson 2 mastered.
    for (const DictionaryWord& word : CourseLesson(1).word_list) Answered(Skill::Learn, word.id, {1, 0});
    for (const DictionaryWord& word : CourseLesson(2).word_list) Answered(Skill::Learn, word.id, {1, 1, 1, 1, 1});
    LessonDictionary& browser = Shown();
    LessonWordList& half = Row<LessonWordList>(browser.LessonContainer(), "Lesson1");
    EXPECT_EQ(half.lessonType, LessonWordList::LessonType::Default);
    EXPECT_EQ(TextOf(half.progressLabel), "50");
    EXPECT_FLOAT_EQ(half.progressImage->fillAmount, 0.5f);
    EXPECT_EQ(Row<LessonWordList>(browser.LessonContainer(), "Lesson2").lessonType,
              LessonWordList::LessonType::Mastered);
    // The learner is on level 1, so the rows of level 2 have to come from the locked template,
    // whatever their progress.
    browser.levelPagination->SelectPage(2);
    Built(browser);
    for (LessonWordList* row : RowList::Live<LessonWordList>(browser.LessonContainer()))
        EXPECT_EQ(row->lessonType, LessonWordList::LessonType::Locked) << row->Owner().Name();
}

TEST_F(LessonDictionaryTest, AnExpandedLessonListsItsWordsWithTheirPercentOnce) {
    // The percentage is the right answers over the answers given, not over a fixed five, and is
    // rounded up: 1 of 3 is 33.3 and shows 34%, 2 of 3 is 66.7 and shows 67%. Lesson 1 needs at
    // least six words for these histories.
    const std::vector<std::vector<int>> histories{{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0},
                                                  {1, 1, 1, 1, 0}, {1, 0, 0},       {1, 1, 0}};
    const std::vector<DictionaryWord> words = CourseLesson(1).word_list;
    for (std::size_t i = 0; i < histories.size(); ++i) Answered(Skill::Learn, words[i].id, histories[i]);
    LessonDictionary& browser = Shown();
    SceneObject& lessons = browser.LessonContainer();
    auto& collapsed = Row<LessonWordListShort>(lessons, "Lesson1");
    collapsed.ShowMore();
    Frames(5);
    auto& expanded = Row<LessonWordListFull>(lessons, "Lesson1Full");
    // Expanding only switches the collapsed row off. It stays alive, which is why the same
    // reference can be used again further down.
    EXPECT_FALSE(collapsed.Owner().ActiveSelf());
    EXPECT_EQ(Rows(*expanded.wordListContainer), Ids(words));
    std::vector<std::string> percents;
    for (std::size_t i = 0; i < histories.size(); ++i)
        percents.push_back(Row<WordShort>(*expanded.wordListContainer, "Word" + words[i].id)
                               .progressLabel->Owner().GetComponent<Text>()->text);
    EXPECT_THAT(percents, ElementsAre("20%", "40%", "60%", "80%", "34%", "67%"));

    // Folding and opening again has to bring back the expanded row made before; a second one would
    // make the count 2.
    expanded.ShowLess();
    collapsed.ShowMore();
    EXPECT_EQ(RowList::Live<LessonWordListFull>(lessons).size(), 1u);
}

TEST_F(LessonDictionaryTest, AWordCardShowsItsWordsAndItsPictureWithinFiveFramesAndIsMadeOnce) {
    // Fixes the transcription setting, so the exact label texts below are compared under a known
    // one.
    profile().transcripton = Dictionary::TranscriptionType::None;
    // Pictures become textures of a renderer.
    const std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(64, 64);
    UiSystem::Get().SetRenderer(renderer.get());
    // Clears the renderer from the UI system on every way out, including the early return of
    // GTEST_SKIP. It is declared after the renderer and therefore destroyed first, so the UI
    // system does not keep a pointer to a renderer that is gone.
    struct Unset {
        ~Unset() { UiSystem::Get().SetRenderer(nullptr); }
    } unset;
    LessonDictionary& browser = Browser();
    WordFull& card = CardOfFirstWord(browser);
    EXPECT_EQ(TextOf(card.wordLabel), "おはよう");
    EXPECT_EQ(TextOf(card.transcriptionLabel), "[ohayou]");
    EXPECT_EQ(TextOf(card.translationLabel), "good morning");
    // The texts do not depend on the built content and are checked before this point; skipping
    // leaves out the picture and the reopening of the card.
    if (!std::filesystem::exists(tg::Build::GeneratedDir() / "bundles/cards/1.bundle"))
        GTEST_SKIP() << "the content is not built";
    // The bundle is read by a worker in wall-clock time: frames are paced as a device paces them.
    EXPECT_GT(FramesUntil([&] {
        // Five frames of 16 ms give the worker about 80 ms. Without the sleep the frames could be
        // used up before the bundle is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return static_cast<bool>(card.illustration->sprite);
    }, 5), 0);

    // Closes the card and opens it again from its short row, which must find the existing card and
    // not create another.
    card.ShowLess();
    card.shortWord->ShowMore();
    EXPECT_EQ(RowList::Live<WordFull>(browser.WordContainer()).size(), 1u);
    EXPECT_TRUE(card.Owner().ActiveSelf());
}

TEST_F(LessonDictionaryTest, TheCardJoinsTheArticleAndLightsTheTagsOfTheGender) {
    SceneObject& list = SceneObject::Create(*layer, "List");
    WordFull& card = *Instantiate(DictionaryRowTemplates::WordCard(), list).GetComponent<WordFull>();
    // An article ending in an apostrophe is joined without a space, others with one, and an empty
    // article leaves no leading space. The tags stand in the order f, m, n, and "mf" lights the
    // first two.
    const struct {
        const char* article;
        const char* gender;
        const char* shown;
        std::vector<bool> tags;
    } cases[] = {
        {"l'", "f", "l'eau", {true, false, false}},
        {"der", "m", "der eau", {false, true, false}},
        {"", "mf", "eau", {true, true, false}},
        {"", "n", "eau", {false, false, true}},
        {"", "", "eau", {false, false, false}},
    };
    for (const auto& c : cases) {
        // One card serves all cases, so SetWord also has to switch off what the case before lit:
        // after "mf", the "n" case must darken two tags and light the third.
        card.SetWord(Skill::Learn, {.id = "1_1", .name = "eau", .article = c.article, .gender = c.gender});
        EXPECT_EQ(TextOf(card.wordLabel), c.shown);
        std::vector<bool> lit;
        for (const Ref<SceneObject>& tag : card.genderTagList) lit.push_back(tag->ActiveSelf());
        EXPECT_EQ(lit, c.tags) << c.gender;
    }
}

TEST_F(LessonDictionaryTest, AnIgnoredWordsCardOffersRestoreWhichShowsDeleteAndLeavesTheList) {
    // The word is ignored before its card is made, so the card starts with restore in place of
    // delete.
    profile().AddIgnoreWord(Skill::Learn, "1_1");
    LessonDictionary& browser = Browser();
    WordFull& card = CardOfFirstWord(browser);
    EXPECT_TRUE(card.restoreButton->Owner().ActiveSelf());
    EXPECT_FALSE(card.deleteButton->Owner().ActiveSelf());
    // The buttons are used through their click events. The restore must change the profile and
    // swap the two buttons on the open card, without the card being made anew.
    card.restoreButton->onClick.Invoke();
    EXPECT_FALSE(profile().IsIgnoreWord(Skill::Learn, "1_1"));
    EXPECT_FALSE(card.restoreButton->Owner().ActiveSelf());
    EXPECT_TRUE(card.deleteButton->Owner().ActiveSelf());
    card.deleteButton->onClick.Invoke();
    EXPECT_FALSE(profile().IsIgnoreWord(Skill::Learn, "1_1"));
}

TEST_F(LessonDictionaryTest, HidingFoldsAndDestroysEveryCardAndExpandedLessonAndKeepsTheLists) {
    LessonDictionary& browser = Browser();
    CardOfFirstWord(browser);
    browser.Hide();
    // The cards are checked a frame after the hide, when their destruction has taken effect.
    Frame();
    EXPECT_TRUE(RowList::Live<WordFull>(browser.WordContainer()).empty());
    // The short row that was opened into a card must be back among the others, in its old place.
    EXPECT_EQ(Rows(browser.WordContainer()), Ids(CourseLesson(1).word_list));

    browser.Show(Skill::Learn);
    Built(browser);
    Row<LessonWordListShort>(browser.LessonContainer(), "Lesson2").ShowMore();
    browser.Hide();
    Frame();
    // An expanded lesson left behind would show up as an extra "Lesson2Full", and a collapsed row
    // that was not restored would be missing.
    EXPECT_EQ(Rows(browser.LessonContainer()), LessonRows(1));
}

TEST_F(LessonDictionaryTest, TheStarOnTwoCardsOfOneWordEndsAsTheLastTapSetIt) {
    SceneObject& list = SceneObject::Create(*layer, "List");
    const DictionaryWord word = CourseLesson(1).word_list[0];
    WordFull* cards[2];
    // The loop variable is a reference to the pointer, so the assignment fills the array.
    for (WordFull*& card : cards) {
        card = Instantiate(DictionaryRowTemplates::WordCard(), list).GetComponent<WordFull>();
        card->SetWord(Skill::Learn, word);
    }
    // Reads the profile afresh on each call; the cards hold their own copies of the word, which
    // can be out of date.
    const auto favourite = [&] { return profile().GetWordProgress(Skill::Learn, word.id).isFavorite; };
    cards[0]->ToggleFavorite();
    EXPECT_TRUE(favourite());
    // The toggle has to start from the profile. Going by the card's own copy, this tap would set
    // the star a second time instead of removing it.
    cards[1]->ToggleFavorite(); // its copy still says no
    EXPECT_FALSE(favourite());
    cards[1]->ToggleFavorite();
    EXPECT_TRUE(favourite());

    // The browser is shown after the taps, so the favourites filter lists what the profile holds
    // at the end.
    LessonDictionary& browser = Shown();
    browser.filterDropDownMenu->value("FavoritesWords");
    Built(browser);
    EXPECT_THAT(Rows(browser.WordContainer()), ElementsAre("Word" + word.id));
}

// A card whose bundles are still on their way when a new list replaces it.
Task SlowBundle(std::filesystem::path, std::string, AssetManager::BundleCallback done) {
    // The parameters are taken by value, so they live in the coroutine's frame across this wait; a
    // reference could outlive its argument. The delay keeps the card's bundles outstanding while
    // the next list is built.
    co_await Wait::Seconds(0.5);
    done(nullptr);
}

TEST_F(LessonDictionaryTest, AKanaPageTappedWhileACardLoadsShowsTheNewList) {
    // Has to be in place before the card opens, since opening it is what requests the bundles.
    AssetManager::instance().SetBundleRequester(SlowBundle);
    LessonDictionary& browser = Browser();
    CardOfFirstWord(browser);
    browser.letterPagination->SelectPage(LetterPagination::GetIndexByLetter("こ"));
    Built(browser);
    Frames(60); // the late report finds no card
    const auto available = DictionarySearch::GetAvailableWordList(Skill::Learn, "こ", true);
    const auto locked = DictionarySearch::GetLockedWordList(Skill::Learn, "こ", true);
    std::vector<std::string> expected = Ids(available);
    // A kana page lists all the locked words after the available ones, without the limit that
    // applies to typed searches.
    for (const std::string& id : Ids(locked)) expected.push_back(id);
    EXPECT_EQ(Rows(browser.WordContainer()), expected);
    EXPECT_TRUE(RowList::Live<WordFull>(browser.WordContainer()).empty());
}

TEST_F(LessonDictionaryTest, AListLeftHalfBuiltByHideIsCompleteAfterTheNextShow) {
    LessonDictionary& browser = Browser();
    browser.Show(Skill::Learn);
    Tick();
    // The test only means something if the hide comes in the middle of a build, so a list finished
    // within one tick stops it here.
    ASSERT_TRUE(browser.IsBuildingLessons());
    browser.Hide();
    browser.Show(Skill::Learn);
    Built(browser);
    EXPECT_EQ(Rows(browser.LessonContainer()), LessonRows(1));
    // The container is checked as well as its rows, because a complete list under an inactive
    // object would not be seen.
    EXPECT_TRUE(browser.LessonContainer().ActiveSelf());

    // The same interruption for the word list: page 0 is the page of あ, and the show that follows
    // opens the lessons, so the words are requested again through the filter.
    browser.letterPagination->SelectPage(0);
    Tick();
    ASSERT_TRUE(browser.IsBuildingWords());
    browser.Hide();
    browser.Show(Skill::Learn);
    Built(browser);
    browser.filterDropDownMenu->value("CourseWords");
    Built(browser);
    EXPECT_EQ(Rows(browser.WordContainer()).size(),
              DictionarySearch::GetAvailableWordList(Skill::Learn, "あ", true).size() +
                  DictionarySearch::GetLockedWordList(Skill::Learn, "あ", true).size());
    EXPECT_TRUE(browser.WordContainer().ActiveSelf());
}

TEST_F(LessonDictionaryTest, TypingSearchesAsYouTypeAndTheFieldKeepsOnlyTypedTexts) {
    LessonDictionary& browser = Shown();
    // Opening the search also moves the filter to the course words, whose list starts out on a
    // kana page.
    browser.activateSearchButton->onClick.Invoke();
    EXPECT_EQ(browser.filterDropDownMenu->value(), "CourseWords");
    Built(browser);
    EXPECT_EQ(browser.searchInputField->GetText(), ""); // the kana page's key stays out
    browser.searchInputField->SetText("か");
    Built(browser);
    const auto available = DictionarySearch::GetAvailableWordList(Skill::Learn, "か", false);
    const auto locked = DictionarySearch::GetLockedWordList(Skill::Learn, "か", false);
    std::vector<std::string> expected = Ids(available);
    // Only the locked part is cut to MaxSearchResult; the learner's own words are listed in full.
    for (std::size_t i = 0; i < std::min<std::size_t>(locked.size(), LessonDictionary::MaxSearchResult); ++i)
        expected.push_back("Word" + locked[i].id);
    EXPECT_EQ(Rows(browser.WordContainer()), expected);
    // A typed text and a kana page exclude each other, so typing leaves no page selected, which is
    // reported as -1.
    EXPECT_EQ(browser.letterPagination->ActivePage(), -1);

    browser.searchInputField->SetText("かさ");
    Built(browser);
    const std::vector<std::string> typed = Rows(browser.WordContainer());
    // An empty text starts no search: the rows of the last typed text stay as they are.
    browser.searchInputField->SetText("");
    Built(browser);
    EXPECT_EQ(Rows(browser.WordContainer()), typed);

    browser.filterDropDownMenu->value("Lessons");
    browser.filterDropDownMenu->value("CourseWords");
    EXPECT_TRUE(browser.searchInputWrap->ActiveSelf());
    // The emptied field was not remembered, so coming back to the words restores the last text
    // that was typed.
    EXPECT_EQ(browser.searchInputField->GetText(), "かさ");
}

TEST_F(LessonDictionaryTest, AGivenListShowsItsWordsInOrderWithNoneLockedAndNoPageSelected) {
    // The words are deliberately out of dictionary order, so any sorting on the way to the rows
    // would show.
    std::vector<DictionaryWord> given{CourseLesson(7).word_list[0], CourseLesson(1).word_list[2],
                                      CourseLesson(1).word_list[0]};
    LessonDictionary& browser = Shown();
    // The page's list is not waited for, so the given list has to replace one that is still being
    // built, and clear the page selection too.
    browser.letterPagination->SelectPage(3);
    browser.Show(Skill::Listen, given);
    Built(browser);
    EXPECT_EQ(Rows(browser.WordContainer()), Ids(given));
    for (WordShort* row : RowList::Live<WordShort>(browser.WordContainer()))
        EXPECT_NE(row->wordType, WordShort::WordType::Locked);
    EXPECT_EQ(browser.letterPagination->ActivePage(), -1);
    EXPECT_EQ(browser.skill, Skill::Listen);
}

TEST_F(LessonDictionaryTest, FiltersListTheLearnersWordSetsAndNativeWordsChangesNothing) {
    // Each word falls into a different set: 1_1 is mastered, 1_2 has 1 of 3 right and counts as
    // difficult, and 1_3 has no answers but is marked as a mistake. No word is a favourite, so
    // that filter must give an empty list.
    Answered(Skill::Learn, "1_1", {1, 1, 1, 1, 1});
    Answered(Skill::Learn, "1_2", {0, 1, 0});
    profile().UpdateWordMistakeStatus(Skill::Learn, "1_3", true);
    LessonDictionary& browser = Shown();
    const struct {
        const char* filter;
        std::vector<std::string> rows;
    } cases[] = {
        {"DifficultWords", {"Word1_2"}},
        {"Mistakes", {"Word1_3"}},
        {"FavoritesWords", {}},
    };
    for (const auto& c : cases) {
        browser.filterDropDownMenu->value(c.filter);
        Built(browser);
        EXPECT_EQ(Rows(browser.WordContainer()), c.rows) << c.filter;
    }
    browser.filterDropDownMenu->value("Progress");
    Built(browser);
    const std::vector<std::string> progress = Rows(browser.WordContainer());
    // Only the mastered word is left out of the level.
    EXPECT_EQ(progress.size(), Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, 1).size() - 1);
    EXPECT_EQ(progress.back(), "Word1_2") << "1 of 3 right comes after the unanswered words";
    // Calls the browser directly instead of going through the drop-down, and the rows of the
    // previous filter must survive.
    browser.ChangeFilter("NativeWords");
    Frames(3);
    EXPECT_EQ(Rows(browser.WordContainer()), progress);
}

TEST_F(LessonDictionaryTest, TheSkillDropDownRecoloursTheThemeAndASkillWithoutColoursChangesNothing) {
    LessonDictionary& browser = Shown();
    std::vector<LessonDictionarySkillTheme*> themes;
    browser.Owner().GetComponentsInChildren(themes);
    ASSERT_EQ(themes.size(), 1u);
    LessonDictionarySkillTheme& theme = *themes[0];
    ASSERT_FALSE(theme.defaultImageList.empty());
    // Collects the image colours first and the darker text colours after them; the expected vector
    // below is put together in the same order.
    const auto colours = [&] {
        std::vector<Color> all;
        for (const auto& image : theme.defaultImageList) all.push_back(image->color);
        for (const auto& text : theme.darkerTextList) all.push_back(text->color);
        return all;
    };
    // The second entry of the theme's colour list is the one for Listen, so the expectation
    // follows the theme's data instead of repeating colour values.
    const Color listen = LessonDictionarySkillTheme::ToColor(theme.skillTypeColorList[1].defaultColor);
    const Color listenDarker = LessonDictionarySkillTheme::ToColor(theme.skillTypeColorList[1].darkerColor);
    browser.skillDropDownMenu->value("Listen");
    EXPECT_EQ(browser.skill, Skill::Listen);
    std::vector<Color> expected(theme.defaultImageList.size(), listen);
    expected.insert(expected.end(), theme.darkerTextList.size(), listenDarker);
    EXPECT_EQ(colours(), expected);

    // The capture starts just before the failing change, so the log holds only what that change
    // reports.
    LogCapture log(LogLevel::Error);
    theme.SkillChanged(Skill::None);
    EXPECT_EQ(colours(), expected);
    EXPECT_THAT(log.lines, ElementsAre("LessonDictionarySkillTheme:SkillChanged(None) no colours for this skill"));
}

} // namespace
} // namespace tg::test
