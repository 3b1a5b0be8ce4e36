/*
 * Switches one popup between a lesson list and a word list and fills the one asked for.
 * Drop-downs, page strips and the search field report through callbacks set in Awake; a new skill
 * or filter goes through Poppulate, which picks the list for the current filter. ShowLessonList
 * and ShowWordsList stop running work, clear the container over several frames and start the build
 * when the clear ends. The remembered level, text and skills tell whether a request matches the
 * rows already there, so code that puts other rows in a container must reset them too.
 */
#include "trainers/dictionary/LessonDictionary.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "shell/assets/AssetManager.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DropDownMenu.h"
#include "trainers/dictionary/CategoryName.h"
#include "trainers/dictionary/DictionarySearch.h"
#include "trainers/dictionary/LessonWordListFull.h"
#include "trainers/dictionary/LetterPagination.h"
#include "trainers/dictionary/RowList.h"
#include "trainers/dictionary/WordFull.h"
#include "trainers/dictionary/WordShort.h"

#include <array>
#include <climits>
#include <cmath>
#include <utility>

namespace tg {
namespace {

using Filter = LessonDictionary::FilterType;
using Skill = ProfileEnums::SkillType;

// Both lookups below walk this table. The texts are also the values of the filter drop-down, so a
// text changed here has to change there as well.
constexpr std::array<std::pair<std::string_view, Filter>, 9> FilterNames{{
    {"None", Filter::None},
    {"Lessons", Filter::Lessons},
    {"CourseWords", Filter::CourseWords},
    {"NativeWords", Filter::NativeWords},
    {"DifficultWords", Filter::DifficultWords},
    {"OldWords", Filter::OldWords},
    {"FavoritesWords", Filter::FavoritesWords},
    {"Progress", Filter::Progress},
    {"Mistakes", Filter::Mistakes},
}};

constexpr std::string_view FirstKana = "あ";

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// A Ref<SceneObject> fits both overloads, and the plain function wins over the template. Other
// refs come here and switch the whole object that owns the component.
template <typename T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

// Level 0 joins the lists of levels 1 up to the maximum in rising order. CreateLessonList relies
// on that grouping to put one header above the lessons of a level.
std::vector<DictionaryLesson> LessonsOfLevel(int level) {
    const Dictionary& dictionary = Dictionary::instance();
    if (level != 0) return dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, level);
    std::vector<DictionaryLesson> lessons;
    for (int each = 1; each <= dictionary.GetMaxLevel(); ++each)
        for (DictionaryLesson& lesson : dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, each))
            lessons.push_back(std::move(lesson));
    return lessons;
}

// An empty lesson gives no number; it shows as not begun.
float ShownProgress(Skill skill, const DictionaryLesson& lesson) {
    const float progress = Profile::instance().GetLessonProgressNormalized(skill, lesson.word_list);
    return std::isnan(progress) ? 0.f : progress;
}

} // namespace

std::optional<Skill> LessonDictionary::SkillByName(std::string_view name) {
    for (Skill each : {Skill::Learn, Skill::Listen, Skill::Write, Skill::None})
        if (ProfileEnums::SkillName(each) == name) return each;
    return std::nullopt;
}

std::optional<Filter> LessonDictionary::FilterByName(std::string_view name) {
    for (const auto& [text, each] : FilterNames)
        if (text == name) return each;
    return std::nullopt;
}

// A value outside the table comes back as its number, for example "12", which FilterByName does
// not accept.
std::string LessonDictionary::FilterName(FilterType value) {
    for (const auto& [text, each] : FilterNames)
        if (each == value) return std::string(text);
    return std::to_string(static_cast<int>(value));
}

// Both scroll rects and their content must be set before a list is shown or the popup is hidden:
// they are dereferenced without a test, unlike the optional widgets.
SceneObject& LessonDictionary::LessonContainer() const { return *lessonScrollRect->content; }
SceneObject& LessonDictionary::WordContainer() const { return *wordScrollRect->content; }

void LessonDictionary::Awake() {
    Ref<LessonDictionary> self(this);
    // Wraps an action so that it runs only while the Ref still points to the popup. The widgets
    // keep these callbacks, and a late call then does nothing.
    const auto guarded = [self](auto action) {
        return [self, action](auto&&... args) {
            if (self) action(*self, args...);
        };
    };
    if (activateSearchButton)
        activateSearchButton->onClick.Add(guarded([](LessonDictionary& browser) {
            // The filter is set before the bar opens. If the drop-down reports the change,
            // Poppulate may hide the search bar again, so ShowSearchInput has to come last.
            if (browser.filterDropDownMenu) browser.filterDropDownMenu->value(FilterName(Filter::CourseWords));
            browser.ShowSearchInput();
        }));
    if (cancelSerarchButton)
        cancelSerarchButton->onClick.Add(guarded([](LessonDictionary& browser) {
            browser.HideSearchInput();
            if (browser.letterPagination)
                browser.letterPagination->SelectPage(LetterPagination::GetIndexByLetter(FirstKana));
        }));
    if (searchInputField)
        searchHandle_ = searchInputField->onValueChanged.Add(
            guarded([](LessonDictionary& browser, const std::string& text) { browser.OnSearchTextChanged(text); }));
    if (levelPagination)
        levelPagination->OnPageChange.Add(guarded([](LessonDictionary& browser, int page) {
            browser.HideSearchInput();
            // The page number is used as the level itself, so page 0 asks for the lessons of all
            // levels.
            browser.ShowLessonList(page);
        }));
    if (letterPagination)
        letterPagination->OnPageChange.Add(guarded([](LessonDictionary& browser, int page) {
            browser.HideSearchInput();
            // The page is turned back into its letter, which becomes the search text; 0 leaves the
            // result uncapped.
            browser.SearchWordByText(LetterPagination::GetLetterByIndex(page), 0, true);
        }));
    if (skillDropDownMenu) skillDropDownMenu->OnChange = [self](const std::string& v) {
            if (self) self->ChangeSkill(v);
        };
    if (filterDropDownMenu) filterDropDownMenu->OnChange = [self](const std::string& v) {
            if (self) self->ChangeFilter(v);
        };
    // Set directly and not through ChangeSkill and ChangeFilter, so no list is built and no event
    // is raised here.
    skill = Skill::Learn;
    filter = Filter::Lessons;
    const Profile& profile = Profile::instance();
    if (wordsCourseLabel) wordsCourseLabel->SetStringParameter("course", Dictionary::LanguageToCode(profile.course));
    if (wordsNativeLabel) wordsNativeLabel->SetStringParameter("native", Dictionary::LanguageToCode(profile.language));
}

// OnChange holds a single function, so it is emptied, while the field's listener is removed by its
// handle. The button and page strip listeners stay and rely on the Ref test in guarded.
void LessonDictionary::OnDestroy() {
    if (skillDropDownMenu) skillDropDownMenu->OnChange = nullptr;
    if (filterDropDownMenu) filterDropDownMenu->OnChange = nullptr;
    if (searchInputField) searchInputField->onValueChanged.Remove(searchHandle_);
}

void LessonDictionary::Show(SkillType skill_) {
    // Set before the drop-downs are touched, so that a list built in answer to them is already for
    // the new skill.
    skill = skill_;
    SingletonPopup::Show();
    if (skillDropDownMenu) skillDropDownMenu->value(ProfileEnums::SkillName(skill));
    if (filterDropDownMenu) filterDropDownMenu->value(FilterName(Filter::Lessons));
    if (levelPagination) levelPagination->SelectPage(1);
}

void LessonDictionary::Show(SkillType skill_, std::vector<DictionaryWord> wordList) {
    skill = skill_;
    SingletonPopup::Show();
    if (skillDropDownMenu) skillDropDownMenu->value(ProfileEnums::SkillName(skill));
    if (filterDropDownMenu) filterDropDownMenu->value(FilterName(Filter::CourseWords));
    // Cleared after the drop-downs, since a filter change may have recorded a letter. With no text
    // remembered, the next letter or typed search builds its list instead of taking these words
    // for its own result.
    lastSearchText.clear();
    if (letterPagination) letterPagination->ResetSelection();
    HideSearchInput();
    // Comes last: it stops a build that the filter change may have started and puts the given
    // words in its place.
    ShowWordsList(std::move(wordList));
}

void LessonDictionary::Hide() {
    // Expanded rows are closed through ShowLess while they still exist, and destroyed after that.
    for (LessonWordListFull* expanded : RowList::Live<LessonWordListFull>(LessonContainer())) {
        expanded->ShowLess();
        Destroy(expanded->Owner());
    }
    for (WordFull* card : RowList::Live<WordFull>(WordContainer())) {
        card->ShowLess();
        Destroy(card->Owner());
    }
    // Hiding stops the builds where they are; an unfinished list must be built
    // again at the next show, which the remembered level or text would skip.
    if (IsBuildingLessons()) lastLessonLevel = -1;
    if (IsBuildingWords()) {
        lastSearchText.clear();
        lastSearchSkill = Skill::None;
    }
    AssetManager::instance().UnloadAllAssetBundles();
    SingletonPopup::Hide();
}

// An unknown text is logged and changes nothing. Otherwise the skill is stored first because
// Poppulate and the lists read it; listeners hear of it after the new list has been requested.
void LessonDictionary::ChangeSkill(const std::string& value) {
    const std::optional<Skill> parsed = SkillByName(value);
    if (!parsed) {
        Log::Error("LessonDictionary:ChangeSkill(" + value + ") no such skill");
        return;
    }
    skill = *parsed;
    Poppulate();
    OnSkillChanged.Invoke(skill);
}

void LessonDictionary::ChangeFilter(const std::string& value) {
    const std::optional<Filter> parsed = FilterByName(value);
    if (!parsed) {
        Log::Error("LessonDictionary:ChangeFilter(" + value + ") no such filter");
        return;
    }
    filter = *parsed;
    Poppulate();
}

void LessonDictionary::Poppulate() {
    const Profile& profile = Profile::instance();
    switch (filter) {
    case Filter::Lessons:
        HideSearchInput();
        // With the level unchanged, a new skill still gives a new list. Going from Learn to Listen
        // on level 3 keeps the level equal, but lastLevelSkill differs and the rows are built
        // again.
        ShowLessonList(lastLessonLevel == -1 ? 1 : lastLessonLevel);
        return;
    case Filter::CourseWords: {
        const std::string key = lastSearchText.empty() ? std::string(FirstKana) : lastSearchText;
        const int page = LetterPagination::GetIndexByLetter(key);
        // A negative index marks a text that has no page of its own, such as a typed word. It goes
        // back into the search bar and is searched directly, as happens when there is no letter
        // strip to select on.
        if (page >= 0 && letterPagination) {
            HideSearchInput();
            letterPagination->SelectPage(page);
        } else {
            ShowSearchInput();
            SearchWordByText(key, 0, true);
        }
        return;
    }
    case Filter::DifficultWords: ShowWordSet(profile.GetDifficultWordIdList(skill, 0)); return;
    case Filter::OldWords: ShowWordSet(profile.GetOldWordIdList(skill, -1)); return;
    case Filter::FavoritesWords: ShowWordSet(profile.GetFavoriteWordIdList(skill, 0)); return;
    case Filter::Mistakes: ShowWordSet(profile.GetMistakesWordIdList(skill, 0)); return;
    case Filter::Progress:
        lastSearchText.clear();
        ShowWordsList(DictionarySearch::GetProgressWordList(skill));
        return;
    // These two values leave the rows and the mode as they are.
    case Filter::NativeWords:
    case Filter::None: return;
    }
}

void LessonDictionary::ShowWordSet(const std::vector<std::string>& wordIdList) {
    HideSearchInput();
    // Without this, a return to the letter shown before would match the remembered text and skill,
    // and SearchWordByText would leave the word set on screen under that letter.
    lastSearchText.clear();
    ShowWordsList(Dictionary::instance().GetWordListByIdList(Dictionary::SourceType::Course, wordIdList));
}

void LessonDictionary::ShowLessonList(int level) {
    // The mode is switched before the early return, so coming back from the word list shows the
    // lessons built earlier without building them again.
    SetLessonMode();
    if (level == lastLessonLevel && skill == lastLevelSkill) return;
    lastLessonLevel = level;
    lastLevelSkill = skill;
    // Both tasks are stopped before new ones start. A clear left running would later start the
    // build of its old level, and two builds would mix their rows in one container. With pages 2
    // and 3 pressed quickly, only the rows of level 3 are built.
    StopTask(lessonClear_);
    StopTask(lessonBuild_);
    // The build starts from the callback of the clear, so the clear cannot destroy new rows.
    lessonClear_ = StartTask(ClearTransform(&LessonContainer(), [this, level] {
        lessonBuild_ = StartTask(CreateLessonList(LessonsOfLevel(level), {}));
    }));
}

void LessonDictionary::ShowWordsList(std::vector<DictionaryWord> unlockedWordList,
                                     std::vector<DictionaryWord> lockedWordList) {
    SetWordMode();
    StopTask(wordClear_);
    StopTask(wordBuild_);
    // The clear takes at least one frame, longer than this call lasts, so the callback owns both
    // lists. Unlike ShowLessonList there is no comparison with the current rows: each call builds
    // anew.
    wordClear_ = StartTask(ClearTransform(
        &WordContainer(), [this, available = std::move(unlockedWordList), locked = std::move(lockedWordList)] {
            wordBuild_ = StartTask(CreateWordList(available, locked, {}));
        }));
}

void LessonDictionary::SearchWordByText(const std::string& text, int maxWordCount, bool courseOnly) {
    if (text == lastSearchText && skill == lastSearchSkill) {
        SetWordMode();
        return;
    }
    // Recorded when the search is requested, not when its rows are finished; Hide takes it back if
    // the build is cut short.
    lastSearchText = text;
    lastSearchSkill = skill;
    std::vector<DictionaryWord> available = DictionarySearch::GetAvailableWordList(skill, text, courseOnly);
    std::vector<DictionaryWord> locked = DictionarySearch::GetLockedWordList(skill, text, courseOnly);
    // The cap holds for each list by itself. With a cap of 50, 80 available and 10 locked words
    // give 50 + 10 = 60 rows. The test for a positive value also keeps a negative cap from turning
    // into a huge unsigned size.
    if (maxWordCount > 0) {
        const auto cap = static_cast<std::size_t>(maxWordCount);
        if (available.size() > cap) available.resize(cap);
        if (locked.size() > cap) locked.resize(cap);
    }
    ShowWordsList(std::move(available), std::move(locked));
}

// Switches the scroll rects, not the containers inside them. The container has its own active
// state, set by ShowPage, so a list under construction stays hidden even in the right mode.
void LessonDictionary::SetLessonMode() {
    SetActive(lessonScrollRect, true);
    SetActive(levelPagination, true);
    SetActive(wordScrollRect, false);
    SetActive(letterPagination, false);
}

void LessonDictionary::SetWordMode() {
    SetActive(lessonScrollRect, false);
    SetActive(levelPagination, false);
    SetActive(wordScrollRect, true);
    SetActive(letterPagination, true);
}

void LessonDictionary::ShowSearchInput() {
    SetActive(activateSearchButton, false);
    // The bar is made active before its field gets the focus, so the field does not sit in an
    // inactive object at that moment.
    SetActive(searchInputWrap, true);
    if (!searchInputField) return;
    searchInputField->ActivateInputField();
    // A kana key is one character: only typed texts come back.
    if (Utf::Utf16Length(lastSearchText) >= 2) searchInputField->SetText(lastSearchText);
}

void LessonDictionary::HideSearchInput() {
    SetActive(activateSearchButton, true);
    SetActive(searchInputWrap, false);
    // Emptying the field may report a text change; OnSearchTextChanged ignores the empty text, so
    // the current list stays.
    if (searchInputField) searchInputField->SetText("");
}

void LessonDictionary::OnSearchTextChanged(const std::string& text) {
    if (text.empty()) return;
    // Typed results belong to no letter page, so the strip must not go on marking one.
    if (letterPagination) letterPagination->ResetSelection();
    SearchWordByText(text, MaxSearchResult, false);
}

Task LessonDictionary::ClearTransform(Ref<SceneObject> container, std::function<void()> complete) {
    // Destroying a long list costs more than one frame may take: out of sight,
    // a batch of rows goes at the end of each frame.
    if (container) container->SetActive(false);
    for (bool more = true; more;) {
        // A full batch means more rows may be left. 95 rows go as 40, 40 and 15; 80 rows take a
        // third round that removes none. The container is tested in each round because it may
        // disappear between frames.
        more = container && RowList::DestroyChildren(*container, ClearRowsPerFrame) == ClearRowsPerFrame;
        co_await Wait::EndOfFrame();
    }
    if (complete) complete();
}

// Gives the container and the owner of the loading image opposite active states. The fill goes
// back to 0 at the start, as the image is used again by the next build.
void LessonDictionary::ShowPage(Image& loading, SceneObject& container, bool complete) {
    container.SetActive(complete);
    loading.Owner().SetActive(!complete);
    if (!complete) loading.fillAmount = 0;
}

Task LessonDictionary::CreateLessonList(std::vector<DictionaryLesson> lessons, std::function<void()> complete) {
    const double start = Time::realtimeSinceStartup();
    SceneObject& container = LessonContainer();
    container.SetActive(false);
    co_await Wait::EndOfFrame();
    Image& loading = *lessonLoadingProgressImage;
    ShowPage(loading, container, false);
    const double total = static_cast<double>(lessons.size());
    // No lesson is expected at this level, so the first one gets a header. Levels 1, 1, 2 give
    // headers before the first and the third lesson.
    int lastLevel = INT_MAX;
    const int userLevel = Profile::instance().GetUserLevel(skill);
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const DictionaryLesson& lesson = lessons[i];
        const float progress = ShownProgress(skill, lesson);
        if (lesson.level != lastLevel) {
            lastLevel = lesson.level;
            if (auto* header = RowList::Add<CategoryName>(categoryNameTemplate, container))
                header->SetLevelTitle(lesson.level);
        }
        // Locked is tested first and wins over progress. For a user of level 2, a lesson of level
        // 3 is locked even at progress 1, while one of level 2 is mastered at 1 and default at
        // 0.6.
        const Template& kind = lesson.level > userLevel ? lessonLockedTemplate
                               : progress >= 1          ? lessonMasteredTemplate
                                                        : lessonDefaultTemplate;
        if (auto* row = RowList::Add<LessonWordList>(kind, container)) row->SetLesson(skill, lesson, progress);
        loading.fillAmount = static_cast<float>(static_cast<double>(i) / total);
        // Waits after rows 0, 5, 10 and so on, so the first pause comes after a single row.
        // Headers do not count. The lesson reference stays valid across the wait because the
        // coroutine owns the list.
        if (i % LessonRowsPerFrame == 0) co_await Wait::EndOfFrame();
    }
    ShowPage(loading, container, true);
    if (complete) complete();
    Log::Debug("time: " + Format::Text(Time::realtimeSinceStartup() - start));
}

Task LessonDictionary::CreateWordList(std::vector<DictionaryWord> available, std::vector<DictionaryWord> locked,
                                      std::function<void()> complete) {
    SceneObject& container = WordContainer();
    Image& loading = *wordLoadingProgressImage;
    container.SetActive(false);
    ShowPage(loading, container, false);
    co_await Wait::EndOfFrame();
    // May be 0 for two empty lists, but it is used as a divisor only inside the loops, which then
    // do not run.
    const double total = static_cast<double>(available.size() + locked.size());
    const Profile& profile = Profile::instance();
    for (std::size_t i = 0; i < available.size(); ++i) {
        const float progress = profile.GetWordProgressInPercent(skill, available[i].id);
        // The mastered mark lies at 1, as for lessons.
        const Template& kind = progress >= 1 ? wordMasteredTemplate : wordDefaultTemplate;
        if (auto* row = RowList::Add<WordShort>(kind, container)) row->SetWord(skill, available[i], progress);
        loading.fillAmount = static_cast<float>(static_cast<double>(i) / total);
        if (i % WordRowsPerFrame == 0) co_await Wait::EndOfFrame();
    }
    // Locked words follow the available ones and get progress 0 without a lookup. The fill carries
    // on from the first loop: with 30 available and 10 locked words, j = 5 gives 35 / 40 = 0.875.
    for (std::size_t j = 0; j < locked.size(); ++j) {
        if (auto* row = RowList::Add<WordShort>(wordLockedTemplate, container)) row->SetWord(skill, locked[j], 0);
        loading.fillAmount = static_cast<float>(static_cast<double>(j + available.size()) / total);
        if (j % WordRowsPerFrame == 0) co_await Wait::EndOfFrame();
    }
    // The container becomes active only now, so the rows appear together.
    ShowPage(loading, container, true);
    if (complete) complete();
}

} // namespace tg
