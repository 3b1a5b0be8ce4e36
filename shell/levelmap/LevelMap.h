#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"
#include "shell/neighbours/Neighbours.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class ButtonAnimated;
class Level;
class Localize;
class ScrollRect;
class SkillTypeColorChanger;
class Slider;
class Text;
class Tutorial;
class TutorialStep;

// The level map of one skill: every level of the course as a row of lesson
// buttons and an exam button, in a vertical scroll view with a scroll bar and
// a floating level number. It opens the start popups, the level-locked and
// ready-for-exam invitations and the rating prompt, runs the map's tutorials,
// and remembers on leaving which level the learner looked at. The rows are made
// once per run and kept between visits under the "LevelMapCache" holder.
class LevelMap : public Component {
public:
    using SkillType = ProfileEnums::SkillType;

    // What other screens ask of the map on its next start. They write these
    // fields and then load "LevelMap"; the map reads them before its first
    // frame. They live for the whole run, outside any scene. `skill` is never
    // reset; the four requests are cleared by the visit that acts on them (of
    // the exam and the lesson at most one per visit, the exam first; of the
    // custom-lesson picker and the alphabet list likewise, the picker first).
    // A request that was not acted on waits for the next visit.
    static inline SkillType skill = SkillType::Learn;
    static inline std::int32_t autoStartExam = 0;   // exam level; 0: none
    static inline std::int32_t autoStartLesson = 0; // course lesson id; 0: none
    static inline bool autoOpenCustom = false;
    static inline bool autoOpenAlphabet = false;

    static constexpr const char* CacheName = "LevelMapCache";
    static constexpr const char* SceneName = "LevelMap";
    // SetTimeout's delay that waits for the end of the current frame.
    static constexpr double EndOfFrame = -1;
    static constexpr const char* LessonExamTutorialName = "lesson exam";
    static constexpr const char* StartLessonTutorialName = "start lesson";
    static constexpr const char* StartExamTutorialName = "start exam";
    static constexpr const char* ManageNotificationsTutorialName = "manage notifications";
    // The tour of the side menu's notification switch on a screen (the map or
    // home): a fresh copy unless completed, shown now when the program was
    // started from a notification and whenever one starts it later. Gives the
    // listener, which the screen removes from
    // Neighbours::NotificationManagerOnStartWithNotification when it goes.
    static Event<>::Handle PrepareNotificationsTour(Component& screen, Ref<Tutorial>& copy, const Template& tour,
                                                    SceneObject* layer, std::string_view screenName);

    Ref<SceneObject> popupLayer;
    // Tutorial templates, and the live copy of each once made.
    Template lessonExamTutorial, startLessonTutorial, startExamTutorial, manageNotificationsTutorial;
    Ref<Tutorial> lessonExamTutorialCopy, startLessonTutorialCopy, startExamTutorialCopy,
        manageNotificationsTutorialCopy;
    Template levelPrefab; // the row template
    Ref<SceneObject> levelNumberBubble;
    Ref<Text> levelNumber;
    Ref<SceneObject> container;
    Ref<ScrollRect> scrollRect;
    Ref<Localize> scrollDifficultyText;
    Ref<SkillTypeColorChanger> scrollBar;
    Ref<ButtonAnimated> scrollUpButton, scrollDownButton;
    Ref<Slider> scrollBarSlider; // 0 at the top (level 1), 1 at the bottom

    int currentVisibleLevel = 1;
    TaskHandle hideLevelNumberCoroutine, scrollToLevelCoroutine, autoLevelScrollCoroutine;
    TweenHandle scrollToLevelTweener;
    // Run with the level after a lesson or exam start popup opened.
    std::function<void(int)> OnStartLessonPopup, OnStartExamPopup;
    bool allLevelsGenerated = false;
    std::map<std::string, Sprite> levelIconList;
    std::vector<Ref<Level>> levelMap;
    Ref<SceneObject> levelMapCache;
    int maxLevel = 0;

    void OnLesson(SkillType skillType, int level, int id);
    void OnExam(SkillType skillType, int level, int id);
    void OnLevelLocked(SkillType skillType, int level, int id);
    void LoadPreviousScene();
    void ScrollUp();
    void ScrollDown();
    void SetVisibleLevel(int level, bool noAnimation);
    int GetVisibleLevel() const;
    void UpdateScrollBar(Vector2 position);
    void UpdateScrollRect(float value);
    void UpdateLevelSpriteDifficulty(int level);
    void RestoreLevelMap();
    void CreateLevelList(const Template& levelTemplate);
    void PopulateLevelList(int userLevel);
    void PositionLevelList();
    void CacheLevelMap();
    void PrepareTutorial();
    // Runs the action once after the delay: seconds, or EndOfFrame.
    TaskHandle SetTimeout(double delay, std::function<void()> action);

    // The level a slider value shows, and the slider value of a level, for a
    // course of maxLevel levels; a course of one level (or none) is all level 1.
    static int VisibleLevelAt(float sliderValue, int maxLevel);
    static float SliderValueOf(int level, int maxLevel);
    // The localization key of a level's difficulty band.
    static const char* DifficultyKey(int level);
    // Whether a consent string of the user-consent service holds a consent.
    static bool ConsentAllowsPersonalisation(const std::string& purposeConsents);
    // Whether the rating trigger of remote configuration has been reached.
    static bool PleaseRateTriggerReached(const std::string& trigger);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Keeps the rows and stores the active level, once, while the scene's
    // objects still live.
    void Leave();
    void ShowReadyForExam(int userLevel);
    void TryShowPleaseRate();
    void ScrollStep(int by);
    void HideLevelNumber();
    void RestartTutorials();
    // A fresh copy of the template under the popup layer in place of the old
    // one, completed when it closes.
    Ref<Tutorial> CopyTutorial(Ref<Tutorial>& copy, const Template& tutorialTemplate);
    void ShowAtEndOfFrame(Ref<Tutorial> tutorial);
    void AimLessonExamStep(TutorialStep& step);
    void AimStartStep(TutorialStep& step, bool exam);

    NeighbourPopup<SkillType, int, int> startLessonPopup_, startExamPopup_;
    std::vector<std::function<void()>> unsubscribe_;
    Event<>::Handle notificationListener_ = 0;
    std::uint64_t sceneEnding_ = 0;
    bool left_ = false;
};

} // namespace tg
