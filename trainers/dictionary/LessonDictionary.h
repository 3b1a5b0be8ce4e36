#pragma once

#include "data/DictionaryLesson.h"
#include "data/DictionaryWord.h"
#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/engine/Template.h"
#include "shell/frame/SingletonPopup.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class DropDownMenu;
class Image;
class InputField;
class LetterPagination;
class LevelPagination;
class Localize;
class ScrollRect;

// The dictionary popup of a scene: the lessons of a level with their
// progress, or a list of words (under a kana initial, found by a typed
// search, one of the learner's word sets, or a given list), for one skill.
// Lists are built a few rows a frame into a hidden container and shown when
// complete; a list already on screen is not built again.
class LessonDictionary : public SingletonPopup<LessonDictionary> {
public:
    using SkillType = ProfileEnums::SkillType;
    enum class FilterType {
        None = 0, Lessons = 1, CourseWords = 2, NativeWords = 3, DifficultWords = 4, OldWords = 5,
        FavoritesWords = 6, Progress = 7, Mistakes = 8,
    };
    // Rows of a list before a build waits for the end of the frame.
    static constexpr int LessonRowsPerFrame = 5;
    static constexpr int WordRowsPerFrame = 4;
    static constexpr int ClearRowsPerFrame = 40;
    static constexpr int MaxSearchResult = 50;

    Ref<ButtonAnimated> activateSearchButton, cancelSerarchButton;
    Ref<SceneObject> searchInputWrap;
    Ref<InputField> searchInputField;
    Ref<ScrollRect> lessonScrollRect, wordScrollRect; // their content is the container
    Template lessonDefaultTemplate, lessonMasteredTemplate, lessonLockedTemplate, categoryNameTemplate;
    Template wordDefaultTemplate, wordMasteredTemplate, wordLockedTemplate;
    Ref<LevelPagination> levelPagination;
    Ref<LetterPagination> letterPagination;
    Ref<Image> lessonLoadingProgressImage, wordLoadingProgressImage;
    Ref<DropDownMenu> skillDropDownMenu, filterDropDownMenu;
    Ref<Localize> wordsCourseLabel, wordsNativeLabel;

    SkillType skill = SkillType::Learn;
    FilterType filter = FilterType::Lessons;
    int lastLessonLevel = -1;
    SkillType lastLevelSkill = SkillType::None;
    std::string lastSearchText;
    SkillType lastSearchSkill = SkillType::None;
    Event<SkillType> OnSkillChanged;

    // "Learn", "CourseWords"...; none for any other text.
    static std::optional<SkillType> SkillByName(std::string_view name);
    static std::optional<FilterType> FilterByName(std::string_view name);
    static std::string FilterName(FilterType filter);

    // The lessons of level page 1.
    void Show(SkillType skill);
    // Exactly these words, in this order.
    void Show(SkillType skill, std::vector<DictionaryWord> wordList);
    void Hide() override;

    void ChangeSkill(const std::string& value);
    void ChangeFilter(const std::string& value);
    void Poppulate();
    // Level 0 lists every level.
    void ShowLessonList(int level);
    void ShowWordsList(std::vector<DictionaryWord> unlockedWordList, std::vector<DictionaryWord> lockedWordList = {});
    // maxWordCount <= 0: no cap.
    void SearchWordByText(const std::string& text, int maxWordCount, bool courseOnly);
    void SetLessonMode();
    void SetWordMode();
    void ShowSearchInput();
    void HideSearchInput();

    SceneObject& LessonContainer() const;
    SceneObject& WordContainer() const;
    // A list build (or the clear before it) is under way.
    bool IsBuildingLessons() const { return lessonClear_.IsRunning() || lessonBuild_.IsRunning(); }
    bool IsBuildingWords() const { return wordClear_.IsRunning() || wordBuild_.IsRunning(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Task ClearTransform(Ref<SceneObject> container, std::function<void()> complete);
    Task CreateLessonList(std::vector<DictionaryLesson> lessons, std::function<void()> complete);
    Task CreateWordList(std::vector<DictionaryWord> available, std::vector<DictionaryWord> locked,
                        std::function<void()> complete);
    void ShowWordSet(const std::vector<std::string>& wordIdList);
    void OnSearchTextChanged(const std::string& text);
    void ShowPage(Image& loading, SceneObject& container, bool complete);

    TaskHandle lessonClear_, lessonBuild_, wordClear_, wordBuild_;
    Event<const std::string&>::Handle searchHandle_ = 0;
};

} // namespace tg
