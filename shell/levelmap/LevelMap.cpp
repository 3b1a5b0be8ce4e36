/*
 * Runs the level map: rows of lesson and exam buttons, scrolling, start popups and tutorials for
 * the current skill. Awake connects the scroll widgets; Start obtains the rows, fills them from
 * Profile and Dictionary, arms the tutorials and then opens what was requested for this visit.
 * Slider and scroll view mirror each other, and the level in view is derived from the slider. The
 * rows outlive the screen: Leave parks them under a holder in the persistent scene and
 * RestoreLevelMap takes them back, so their events are wired anew on each visit.
 */
#include "shell/levelmap/LevelMap.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LessonButton.h"
#include "shell/levelmap/Level.h"
#include "data/achievements/AchievementManager.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
#include "shell/menus/SideMenu.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/SkillTypeColorChanger.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tg {
namespace {

using UniversalAnalytics::UniversalFirebaseAnalytics;
using UniversalAnalytics::UniversalFirebaseApp;

constexpr int IconSheetCount = 8;
constexpr const char* IconSheetPath = "Level Icons/level_icons_";
constexpr float ScrollDelaySeconds = 1;
constexpr float ScrollSeconds = 0.75f;
constexpr float ReadyForExamScore = 90;
// The pause after an answered exam offer: 1440 minutes are one day.
constexpr float ReadyForExamLockMinutes = 1440;

bool ServicesReady() { return UniversalFirebaseApp::instance().isReady(); }

SceneObject* RowChild(const std::vector<Ref<Level>>& rows, int level, const char* child) {
    for (const Ref<Level>& row : rows)
        if (row && row->level == level) return row->Owner().Find(child);
    return nullptr;
}

} // namespace

// Inverse of SliderValueOf, rounded to the nearest level. With 5 levels a step is 0.25, so 0.6 is
// 2.4 steps, rounds to 2 and gives level 3. In the default rounding mode an exact half goes to the
// even step: 0.375 is 1.5 steps and also gives level 3. The early return avoids a division by zero
// for a single level.
int LevelMap::VisibleLevelAt(float sliderValue, int maxLevel) {
    if (maxLevel <= 1) return 1;
    const float step = 1.f / static_cast<float>(maxLevel - 1);
    const float steps = sliderValue / step;
    return static_cast<int>(std::nearbyint(static_cast<double>(steps))) + 1;
}

// Spreads the levels evenly from 0 to 1: of 5 levels, level 1 lies at 0, level 3 at 0.5 and level
// 5 at 1. A level outside 1 to maxLevel is not clamped and gives a value outside that range.
float LevelMap::SliderValueOf(int level, int maxLevel) {
    if (maxLevel <= 1) return 0;
    return 1.f / static_cast<float>(maxLevel - 1) * static_cast<float>(level - 1);
}

const char* LevelMap::DifficultyKey(int level) {
    if (level <= 5) return "LEVEL_MAP_LEVEL_ELEMENTARY";
    if (level > 15) return "LEVEL_MAP_LEVEL_ADVANCED";
    return "LEVEL_MAP_LEVEL_INTERMEDIATE";
}

bool LevelMap::ConsentAllowsPersonalisation(const std::string& purposeConsents) {
    // An absent or empty string is no consent, nor is one of zeros only.
    return purposeConsents.find('1') != std::string::npos;
}

// The trigger is a name from the remote configuration. An unknown name, or one whose manager does
// not exist, counts as not reached, so no rating popup appears.
bool LevelMap::PleaseRateTriggerReached(const std::string& trigger) {
    using AdSystem::AdManager;
    using AdSystem::eStatType;
    const auto reached = [](eStatType stat, int value) {
        return AdManager::instance && AdManager::instance->CheckCompilated(stat, value);
    };
    if (trigger == "10MinAppUsage") return reached(eStatType::UseAppTotalSeconds, 600);
    if (trigger == "10MinLearning") return reached(eStatType::LearnTotalSeconds, 600);
    if (trigger == "5LessonComplete") return reached(eStatType::LessonCompleteTimes, 5);
    if (trigger == "FirstExamPassed") {
        using AchievementSystem::AchievementManager;
        return AchievementManager::instance &&
               AchievementManager::instance->GetStepProgress(AchievementSystem::eStepType::ExamPass) >= 1;
    }
    return false;
}

// Each listener added to a scroll widget is paired with a remover in unsubscribe_, which OnDestroy
// runs. The listeners hold a Ref to this screen and test it, so an event that comes after its end
// does nothing.
void LevelMap::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of LevelMap cannot be null");
    Ref<LevelMap> self(this);
    if (scrollBarSlider) {
        // Reset before the listener is added, so that this change does not move the scroll view.
        scrollBarSlider->SetValue(0);
        const auto handle = scrollBarSlider->onValueChanged.Add([self](float value) {
            if (self) self->UpdateScrollRect(value);
        });
        unsubscribe_.push_back([slider = scrollBarSlider, handle] {
            if (slider) slider->onValueChanged.Remove(handle);
        });
    }
    if (scrollRect) {
        const auto handle = scrollRect->onValueChanged.Add([self](Vector2 position) {
            if (self) self->UpdateScrollBar(position);
        });
        unsubscribe_.push_back([view = scrollRect, handle] {
            if (view) view->onValueChanged.Remove(handle);
        });
    }
    for (auto [button, by] : {std::pair{scrollUpButton, -1}, std::pair{scrollDownButton, 1}}) {
        if (!button) continue;
        const auto handle = button->onClick.Add([self, by] {
            if (self) self->ScrollStep(by);
        });
        unsubscribe_.push_back([button, handle] {
            if (button) button->onClick.Remove(handle);
        });
    }
    // Gathers the sprites of all sheets by name; PopulateLevelList looks them up by lesson id. A
    // name found in two sheets keeps the sprite of the later one.
    for (int sheet = 1; sheet <= IconSheetCount; ++sheet)
        for (const auto& [name, sprite] : UiSystem::Get().Sheet(IconSheetPath + std::to_string(sheet)))
            levelIconList[name] = sprite;
    Neighbours::InternetManagerRegisteUser({});
    // The scene marks every object destroying before the first OnDestroy; the
    // rows must leave before that to live on.
    sceneEnding_ = SceneManager::Get().activeSceneEnding.Add([self](const std::string&) {
        if (self) self->Leave();
    });
}

// The order carries dependencies: maxLevel is read before rows are created from it, rows exist
// before they are filled and placed, and PrepareTutorial arms its hooks before a requested lesson
// or exam opens its popup, so that a start tutorial can follow that popup.
void LevelMap::Start() {
    Profile& profile = Profile::instance();
    const int userLevel = profile.GetUserLevel(skill);
    Ref<LevelMap> self(this);
    if (UserMenu::instance) {
        UserMenu::instance->OnBackButtonClick.RemoveAll();
        UserMenu::instance->OnBackButtonClick.Add([self] {
            if (self) self->LoadPreviousScene();
        });
    }
    if (SideMenu::instance) {
        SideMenu& menu = *SideMenu::instance;
        menu.OnCustomLesson.Add([self] {
            if (self && self->popupLayer) Neighbours::CustomLessonPopup(*self->popupLayer).Show(skill);
        });
        menu.OnTutorial.Add([self] {
            if (self) self->RestartTutorials();
        });
        menu.OnAlphabet.Add([self] {
            if (self && self->popupLayer) Neighbours::AlphabetLessonPopup(*self->popupLayer).Show(skill);
        });
    }
    BackButtonManager::instance().Add({"back", [self] {
                                           if (self) self->LoadPreviousScene();
                                       }});
    maxLevel = Dictionary::instance().GetMaxLevel();
    if (scrollBar) scrollBar->UpdateColor(skill);

    RestoreLevelMap();
    PopulateLevelList(userLevel);
    PositionLevelList();
    PrepareTutorial();
    allLevelsGenerated = true;

    // A request is used once and cleared, so the next visit does not open the same popup again. An
    // exam is requested by its level, a lesson by its id.
    if (autoStartExam > 0) {
        OnExam(skill, autoStartExam, 0);
        autoStartExam = 0;
    } else if (autoStartLesson > 0) {
        // The returned lesson is compared with the requested id, so an id the course does not know
        // is logged and cleared and opens nothing.
        const DictionaryLesson lesson =
            Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, autoStartLesson);
        if (lesson.id == autoStartLesson)
            OnLesson(skill, lesson.level, autoStartLesson);
        else
            Log::Warning(Format::Str("LevelMap:Start() autoStartLesson {0} is not a course lesson; cleared",
                                     autoStartLesson));
        autoStartLesson = 0;
    }
    if (autoOpenCustom) {
        if (popupLayer) Neighbours::CustomLessonPopup(*popupLayer).Show(skill);
        autoOpenCustom = false;
    } else if (autoOpenAlphabet) {
        if (popupLayer) Neighbours::AlphabetLessonPopup(*popupLayer).Show(skill);
        autoOpenAlphabet = false;
    }
    ShowReadyForExam(userLevel);
    // Put off to the end of the frame and kept under a handle, because the first tutorial step
    // cancels this scroll when it needs level 1 in view.
    autoLevelScrollCoroutine = SetTimeout(EndOfFrame, [self] {
        if (self) self->SetVisibleLevel(Profile::instance().GetActiveLevel(skill), false);
    });
    // This machine's consent service keeps no consent string.
    if (ServicesReady()) UniversalFirebaseAnalytics::instance().SetAllowAdPersonalizationSignals(ConsentAllowsPersonalisation(""));
    if (ServicesReady()) TryShowPleaseRate();
    if (ServicesReady()) {
        auto& analytics = UniversalFirebaseAnalytics::instance();
        analytics.SetUserProperty("energy", std::to_string(profile.energy));
        analytics.SetUserProperty("coin", std::to_string(profile.coin));
        analytics.SetUserProperty("experiment_id", RemoteValue::Read("experiment_id").StringValue());
    }
}

// Takes this screen's handlers off the events that outlive it. Leave has normally run when the
// scene began to end; the call here covers a screen destroyed in another way and otherwise does
// nothing.
void LevelMap::OnDestroy() {
    SceneManager::Get().activeSceneEnding.Remove(sceneEnding_);
    Neighbours::NotificationManagerOnStartWithNotification.Remove(notificationListener_);
    Leave();
    for (const auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

void LevelMap::Leave() {
    if (left_) return;
    left_ = true;
    CacheLevelMap();
    // A scene destroys children before their parents; the slider says which
    // level was looked at only while it lives.
    if (allLevelsGenerated && scrollBarSlider) {
        Profile& profile = Profile::instance();
        // The stored level does not exceed the one reached: a learner at level 3 who scrolled to 7
        // gets 3 stored. Saving is skipped when nothing changed.
        const int visible = std::min(profile.GetUserLevel(skill), GetVisibleLevel());
        if (visible != profile.GetActiveLevel(skill)) {
            profile.SetActiveLevel(skill, visible);
            profile.Save();
        }
    }
}

void LevelMap::OnLesson(SkillType skillType, int level, int id) {
    if (!popupLayer) return;
    // Kept in a field before the hook runs, because the steps of the start tutorial aim at this
    // popup's labels and buttons.
    startLessonPopup_ = Neighbours::StartLessonPopup(*popupLayer);
    if (startLessonPopup_) startLessonPopup_.Show(skillType, level, id);
    // A copy: the hook may remove itself.
    if (const auto hook = OnStartLessonPopup) hook(level);
}

void LevelMap::OnExam(SkillType skillType, int level, int id) {
    if (!popupLayer) return;
    startExamPopup_ = Neighbours::StartExamPopup(*popupLayer);
    if (startExamPopup_) startExamPopup_.Show(skillType, level, id);
    if (const auto hook = OnStartExamPopup) hook(level);
}

// The tapped level is ignored: the popup is given the level the learner has reached in that skill
// and offers the exam of that level.
void LevelMap::OnLevelLocked(SkillType skillType, int, int) {
    if (!popupLayer) return;
    const int userLevel = Profile::instance().GetUserLevel(skillType);
    auto popup = Neighbours::LevelLockedPopup(*popupLayer);
    if (!popup) return;
    popup.Show(userLevel);
    if (!popup || !popup.OnStartExam) return;
    popup.OnStartExam->RemoveAll();
    Ref<LevelMap> self(this);
    // Holds a copy of the hide function, since popup is a local that ends with this call. Hiding
    // comes first, so the exam popup does not open over this one.
    popup.OnStartExam->Add([self, hide = popup.Hide, skillType, userLevel] {
        if (!self) return;
        if (hide) hide();
        self->OnExam(skillType, userLevel, 0);
    });
}

// Offers the exam when the score over the words of the learner's level is at least 90, the
// profile's pause allows it and there is a layer to show it on. Taking the offer and dismissing it
// both start the pause anew.
void LevelMap::ShowReadyForExam(int userLevel) {
    Profile& profile = Profile::instance();
    const auto words =
        Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, userLevel, userLevel);
    const int score = profile.GetLevelRealProgressScore(skill, words);
    if (score < ReadyForExamScore || !profile.IsReadyForExamTime(skill) || !popupLayer) return;
    auto popup = Neighbours::ReadyForExamPopup(*popupLayer);
    if (!popup) return;
    const SkillType skillType = skill;
    Ref<LevelMap> self(this);
    if (popup.OnStartExam) {
        popup.OnStartExam->RemoveAll();
        popup.OnStartExam->Add([self, hide = popup.Hide, skillType, userLevel] {
            // Locked before self is tested, so the answer counts even if the screen is gone.
            Profile::instance().LockReadyForExamTime(skillType, ReadyForExamLockMinutes);
            if (hide) hide();
            if (self) self->OnExam(skillType, userLevel, 0);
        });
    }
    if (popup.OnHide) {
        popup.OnHide->RemoveAll();
        popup.OnHide->Add([skillType] { Profile::instance().LockReadyForExamTime(skillType, ReadyForExamLockMinutes); });
    }
    popup.Show(userLevel, score);
}

void LevelMap::TryShowPleaseRate() {
    const std::string trigger = RemoteValue::Read("please_rate_trigger").StringValue();
    if (!PleaseRateTriggerReached(trigger) || !Profile::instance().IsPleaseRateTime() || !popupLayer) return;
    if (auto popup = Neighbours::PleaseRatePopup(*popupLayer)) popup.Show();
}

void LevelMap::LoadPreviousScene() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("Main", 0);
}

void LevelMap::ScrollUp() { ScrollStep(-1); }
void LevelMap::ScrollDown() { ScrollStep(1); }

// Taps add up: the number changes at once, while the scroll waits a second and each tap starts
// that wait anew. Three quick taps down from level 4 show 5, 6 and 7 and then scroll once, to 7.
void LevelMap::ScrollStep(int by) {
    if (levelNumberBubble) levelNumberBubble->SetActive(true);
    // The upper bound is at least 1, since std::clamp requires its bounds in order even when there
    // are no levels.
    currentVisibleLevel = std::clamp(currentVisibleLevel + by, 1, std::max(maxLevel, 1));
    UpdateLevelSpriteDifficulty(currentVisibleLevel);
    StopTask(scrollToLevelCoroutine);
    Ref<LevelMap> self(this);
    scrollToLevelCoroutine = SetTimeout(ScrollDelaySeconds, [self] {
        if (!self) return;
        self->HideLevelNumber();
        self->SetVisibleLevel(self->currentVisibleLevel, false);
    });
}

void LevelMap::HideLevelNumber() {
    if (levelNumberBubble) levelNumberBubble->SetActive(false);
}

// Shortens long trips: a slider further from the target than two parts in maxLevel first jumps to
// that distance and glides the rest. With 20 levels the band is 0.1, so going from 0 to 1 jumps to
// 0.9 and animates the last tenth.
void LevelMap::SetVisibleLevel(int level, bool noAnimation) {
    if (!scrollBarSlider) return;
    Slider& slider = *scrollBarSlider;
    const float target = SliderValueOf(level, maxLevel);
    if (maxLevel > 1) {
        const float band = 2 * (1.f / static_cast<float>(maxLevel));
        if (std::abs(target - slider.Value()) > band)
            slider.SetValue(target > slider.Value() ? target - band : target + band);
    }
    if (scrollToLevelTweener) scrollToLevelTweener->Complete();
    if (noAnimation) {
        slider.SetValue(target);
        return;
    }
    Ref<Slider> ref(&slider);
    scrollToLevelTweener = Tween::To<float>(
        Ref<Object>(&slider), [ref] { return ref ? ref->Value() : 0.f; },
        [ref](float value) {
            if (ref) ref->SetValue(value);
        },
        target, ScrollSeconds);
    scrollToLevelTweener->SetEase(Ease::OutSine);
}

int LevelMap::GetVisibleLevel() const {
    return VisibleLevelAt(scrollBarSlider ? scrollBarSlider->Value() : 0, maxLevel);
}

void LevelMap::UpdateScrollBar(Vector2 position) {
    if (!scrollBarSlider) return;
    // The scroll view counts from 1 at the top down to 0, the slider from 0 at level 1 upward,
    // hence 1 - y. Passing false keeps the slider from reporting the change, which would send it
    // back to the view through UpdateScrollRect.
    scrollBarSlider->SetValue(1 - position.y, false);
    if (scrollToLevelCoroutine.State()) return; // a scroll button was used in this visit
    const int level = GetVisibleLevel();
    if (level == currentVisibleLevel) return;
    UpdateLevelSpriteDifficulty(level);
    if (levelNumberBubble) levelNumberBubble->SetActive(true);
    // Restarts the wait, so the bubble stays while levels keep changing and hides a second after
    // the last change.
    StopTask(hideLevelNumberCoroutine);
    Ref<LevelMap> self(this);
    hideLevelNumberCoroutine = SetTimeout(ScrollDelaySeconds, [self] {
        if (self) self->HideLevelNumber();
    });
    currentVisibleLevel = level;
}

void LevelMap::UpdateScrollRect(float value) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1 - value);
}

void LevelMap::UpdateLevelSpriteDifficulty(int level) {
    if (levelNumber) levelNumber->text = std::to_string(level);
    if (scrollDifficultyText) scrollDifficultyText->QuickConnect(DifficultyKey(level));
}

// The first visit creates the rows in the container and an empty holder beside them; later visits
// move the rows back from the holder, in its child order. maxLevel must be set before the call, as
// CreateLevelList counts up to it.
void LevelMap::RestoreLevelMap() {
    Scene& kept = SceneManager::Get().PersistentScene();
    levelMapCache = kept.Find(CacheName);
    levelMap.clear();
    if (!levelMapCache) {
        SceneObject& holder = SceneObject::CreateRoot(kept, CacheName);
        // Rows wait here between visits, neither drawn nor updated.
        holder.SetActive(false);
        levelMapCache = &holder;
        CreateLevelList(levelPrefab);
    } else if (container) {
        // Taking child 0 until none is left works because SetParent removes the row from the
        // holder; an index counting up would skip rows.
        while (levelMapCache->ChildCount() > 0) {
            SceneObject& row = levelMapCache->Child(0);
            row.SetParent(container.Get());
            if (auto* colors = row.GetComponent<SkillTypeColorChanger>()) colors->UpdateColor(skill);
            if (auto* level = row.GetComponent<Level>()) levelMap.emplace_back(level);
        }
    }
}

void LevelMap::CreateLevelList(const Template& levelTemplate) {
    levelMap.clear();
    if (!container || !levelTemplate) return;
    for (int level = 1; level <= maxLevel; ++level) {
        SceneObject& row = Instantiate(levelTemplate, *container);
        auto* made = row.GetComponent<Level>();
        if (!made) {
            Log::Error("LevelMap:CreateLevelList() the row template '" + levelTemplate.name + "' has no Level");
            Destroy(row);
            return;
        }
        made->level = level;
        if (auto* colors = row.GetComponent<SkillTypeColorChanger>()) colors->UpdateColor(skill);
        levelMap.emplace_back(made);
    }
}

// Runs over new and returning rows alike, so it sets anew whatever depends on the skill, the
// progress or the screen.
void LevelMap::PopulateLevelList(int userLevel) {
    Profile& profile = Profile::instance();
    Dictionary& dictionary = Dictionary::instance();
    Ref<LevelMap> self(this);
    const auto wire = [&](LessonButton& button, bool exam) {
        // A returning button still carries the handlers of the earlier visit, whose screen is
        // gone.
        button.OnLessonEvent.RemoveAll();
        button.OnLessonEvent.Add([self, exam](SkillType s, int level, int id) {
            if (!self) return;
            if (exam)
                self->OnExam(s, level, id);
            else
                self->OnLesson(s, level, id);
        });
        button.OnLessonLocked.RemoveAll();
        button.OnLessonLocked.Add([self](SkillType s, int level, int id) {
            if (self) self->OnLevelLocked(s, level, id);
        });
    };
    for (const Ref<Level>& row : levelMap) {
        if (!row) continue;
        const int level = row->level;
        row->Owner().SetName("Level " + std::to_string(level));
        if (row->levelText) row->levelText->text = std::to_string(level);
        const auto lessons = dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, level);
        const auto& buttons = row->lessonButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // A row shows its level's lessons; the buttons beyond stay out of sight.
            if (buttons[i]) buttons[i]->Owner().SetActive(i < lessons.size());
            if (!buttons[i] || i >= lessons.size()) continue;
            LessonButton& button = *buttons[i];
            const int id = lessons[i].id;
            const auto icon = levelIconList.find(std::to_string(id));
            if (icon != levelIconList.end())
                button.SetIcon(icon->second);
            else
                Log::Warning(Format::Str("LevelMap:PopulateLevelList() no icon for lesson {0}", id));
            button.SetData(skill, level, id);
            button.SetGrade(LessonButton::GradeOf(profile.GetLessonProgress(skill, id).progress));
            button.SetInteractable(level <= userLevel);
            wire(button, false);
        }
        if (const Ref<LessonButton>& exam = row->examButton()) {
            exam->SetData(skill, level, 0);
            // Exam progress is filed under the negated level, -3 for level 3, which keeps it apart
            // from lesson ids; the button itself carries id 0.
            exam->SetGrade(LessonButton::GradeOf(profile.GetLessonProgress(skill, -level).progress));
            exam->SetInteractable(level <= userLevel);
            wire(*exam, true);
        }
    }
}

// Stacks the rows downward by their own heights: three rows of 300 sit at 0, -300 and -600, and
// the container becomes 900 high to enclose them.
void LevelMap::PositionLevelList() {
    float y = 0;
    for (const Ref<Level>& row : levelMap) {
        if (!row) continue;
        RectTransform& rect = row->Owner().Transform();
        row->Owner().SetAsLastSibling();
        rect.anchoredPosition.y = -y;
        y += rect.sizeDelta.y;
    }
    if (container) container->Transform().sizeDelta.y = y;
}

void LevelMap::CacheLevelMap() {
    if (!levelMapCache) return;
    for (const Ref<Level>& row : levelMap)
        if (row && !row->Owner().IsDestroying()) row->Owner().SetParent(levelMapCache.Get());
}

Ref<Tutorial> LevelMap::CopyTutorial(Ref<Tutorial>& copy, const Template& tutorialTemplate) {
    if (Tutorial::Replace(copy, tutorialTemplate, popupLayer.Get(), "LevelMap")) copy->MarkCompletedOnClose();
    return copy;
}

void LevelMap::ShowAtEndOfFrame(Ref<Tutorial> tutorial) {
    StartTask(Tutorial::ShowOnceWired(std::move(tutorial)));
}

// Called at the start and again for a replay. The lesson tour is shown at the end of the frame,
// while the two start tutorials wait in hooks until OnLesson or OnExam has opened a popup.
void LevelMap::PrepareTutorial() {
    const Profile& profile = Profile::instance();
    Ref<LevelMap> self(this);
    if (lessonExamTutorial && !profile.IsTutorialCompleted(LessonExamTutorialName))
        if (Ref<Tutorial> tutorial = CopyTutorial(lessonExamTutorialCopy, lessonExamTutorial)) {
            tutorial->OnBeforeStep.Add([self](TutorialStep& step) {
                if (self) self->AimLessonExamStep(step);
            });
            ShowAtEndOfFrame(tutorial);
        }
    const auto startTutorial = [&](Ref<Tutorial>& copy, const Template& tutorialTemplate, const char* name,
                                   bool exam) {
        if (!tutorialTemplate || profile.IsTutorialCompleted(name)) return;
        Ref<Tutorial> tutorial = CopyTutorial(copy, tutorialTemplate);
        if (!tutorial) return;
        tutorial->OnBeforeStep.Add([self, exam](TutorialStep& step) {
            if (self) self->AimStartStep(step, exam);
        });
        // Waits for a start popup of level 1, then takes itself away.
        (exam ? OnStartExamPopup : OnStartLessonPopup) = [self, tutorial, exam](int level) {
            // A popup of another level leaves the hook armed for the next one.
            if (!self || level != 1) return;
            self->ShowAtEndOfFrame(tutorial);
            (exam ? self->OnStartExamPopup : self->OnStartLessonPopup) = nullptr;
        };
    };
    startTutorial(startLessonTutorialCopy, startLessonTutorial, StartLessonTutorialName, false);
    startTutorial(startExamTutorialCopy, startExamTutorial, StartExamTutorialName, true);

    notificationListener_ = PrepareNotificationsTour(*this, manageNotificationsTutorialCopy, manageNotificationsTutorial,
                                                     popupLayer.Get(), "LevelMap");
}

// Makes the tour unless it is completed, shows it at once when the application was opened from a
// notification, and listens for a later one. Screen, field and layer come as parameters, so the
// function is not tied to LevelMap.
Event<>::Handle LevelMap::PrepareNotificationsTour(Component& screen, Ref<Tutorial>& copy, const Template& tour,
                                                   SceneObject* layer, std::string_view screenName) {
    const bool done = Profile::instance().IsTutorialCompleted(ManageNotificationsTutorialName);
    if (tour && !done)
        if (Ref<Tutorial> tutorial = Tutorial::Replace(copy, tour, layer, screenName)) {
            tutorial->OnBeforeStep.Add([](TutorialStep& step) {
                if (step.Owner().Name() == "Step1" && SideMenu::instance)
                    step.Aim({"Hole Notifications", "Arrow Notifications"}, SideMenu::instance->notificationOnOffWrapper);
            });
            tutorial->MarkCompletedOnClose();
        }
    if (!done && Neighbours::NotificationManagerAppStartedWithNotification())
        screen.StartTask(Tutorial::ShowOnceWired(copy));
    Event<>& opened = Neighbours::NotificationManagerOnStartWithNotification;
    // One listener at a time: this drops the one of an earlier screen or call, so a replay does
    // not show the tour twice.
    opened.RemoveAll();
    // `copy` is the screen's own field: it is read only while the screen lives.
    return opened.Add([self = Ref<Component>(&screen), &copy] {
        // Tested again when the event fires, since the tour may have been completed after the
        // listener was added.
        if (!self || Profile::instance().IsTutorialCompleted(ManageNotificationsTutorialName)) return;
        self->StartTask(Tutorial::ShowOnceWired(copy));
    });
}

// Resets the three level map tutorials and arms them anew; the notification tour keeps its state.
void LevelMap::RestartTutorials() {
    Profile& profile = Profile::instance();
    for (const char* name : {LessonExamTutorialName, StartLessonTutorialName, StartExamTutorialName})
        profile.MarkTutorialAsIncomplete(name);
    profile.Save();
    PrepareTutorial();
}

void LevelMap::AimLessonExamStep(TutorialStep& step) {
    const std::string& name = step.Owner().Name();
    if (name == "Step1") {
        // The pending scroll to the active level could pull level 1 out of view again, so it is
        // stopped. The jump is not animated because the step aims at that row right away.
        StopTask(autoLevelScrollCoroutine);
        SetVisibleLevel(1, true);
        for (int i = 1; i <= 4; ++i) {
            const std::string lesson = "Lesson" + std::to_string(i);
            const std::string arrow = "Arrow " + lesson, hole = "Membrane Hole " + lesson;
            step.Aim({arrow.c_str(), hole.c_str()}, RowChild(levelMap, 1, (lesson + " Button").c_str()));
        }
        step.Aim({"Arrow Exam", "Membrane Hole Exam"}, RowChild(levelMap, 1, "Exam Button"));
    } else if (name == "Step1.5") {
        Ref<SceneObject> alphabet = SideMenu::instance ? SideMenu::instance->alphabetWrapper : nullptr;
        // With no alphabet entry in view there is nothing to point at, so the step is passed over.
        if (!alphabet || !alphabet->ActiveInHierarchy())
            step.NextStep();
        else
            step.Aim({"Arrow Alphabet", "Hole Alphabet"}, alphabet);
    } else if (name == "Step2") {
        Ref<SceneObject> first = RowChild(levelMap, 1, "Lesson1 Button");
        step.Aim({"Finger", "Membrane Hole Lesson1"}, first);
        if (TutorialPointer* hole = step.FindPointer("Membrane Hole Lesson1")) {
            hole->OnClick.RemoveAll();
            Ref<TutorialStep> current(&step);
            // A tap on the hole is handed to the lesson button itself, which leads through
            // OnLessonEvent to OnLesson. The tutorial finishes after that, and its step is held by
            // a Ref because the click may already have ended it.
            hole->OnClick.Add([first, current] {
                if (first)
                    if (auto* button = first->GetComponent<ButtonAnimated>()) button->onClick.Invoke();
                if (current) current->FinishTutorial();
            });
        }
    }
}

// Explains the price in the popup that OnLesson or OnExam has opened: Step1 points at the cost
// there, Step2 at the learner's balance in the user menu, Step3 at the start button. Coins go with
// exams, energy with lessons.
void LevelMap::AimStartStep(TutorialStep& step, bool exam) {
    const auto& popup = exam ? startExamPopup_ : startLessonPopup_;
    const std::string what = exam ? "Coin" : "Energy";
    const std::string arrow = "Arrow " + what, hole = "Membrane Hole " + what;
    const std::string& name = step.Owner().Name();
    if (name == "Step1") {
        step.Aim({arrow.c_str()}, popup.priceLabel);
        step.Aim({hole.c_str()}, popup.pricePanel);
    } else if (name == "Step2") {
        Ref<SceneObject> counter;
        if (UserMenu::instance) {
            const Ref<ButtonAnimated>& button = exam ? UserMenu::instance->coinButton : UserMenu::instance->energyButton;
            if (button) counter = &button->Owner();
        }
        step.Aim({arrow.c_str(), hole.c_str()}, counter);
    } else if (name == "Step3") {
        const Profile& profile = Profile::instance();
        // Tops the balance up to the price, so that the start the tutorial asks for can be paid: 3
        // held against a price of 5 would add 2. A sufficient balance is left alone.
        if (UserMenu::instance && exam && profile.coin < Profile::ExamPrice)
            UserMenu::instance->AddCoin(Profile::ExamPrice - profile.coin);
        if (UserMenu::instance && !exam && profile.energy < Profile::LessonPrice)
            UserMenu::instance->AddEnergy(Profile::LessonPrice - profile.energy);
        step.Aim({"Finger Start", "Membrane Hole Start"}, popup.startButton);
        if (TutorialPointer* start = step.FindPointer("Membrane Hole Start")) {
            start->OnClick.RemoveAll();
            Ref<TutorialStep> current(&step);
            // Finishes the tutorial first and then passes the tap to the real start button, to
            // which it holds its own reference.
            start->OnClick.Add([current, button = popup.startButton] {
                if (current) current->FinishTutorial();
                if (button)
                    if (auto* animated = button->GetComponent<ButtonAnimated>()) animated->onClick.Invoke();
            });
        }
    }
}

// Returns the handle by which StopTask can cancel the wait. A negative delay means the end of the
// frame, zero or more means seconds. The action must not be empty, as it is called unchecked.
TaskHandle LevelMap::SetTimeout(double delay, std::function<void()> action) {
    struct Run {
        // A coroutine outlives the call that starts it, so both parameters are taken by value and
        // live in its frame; references would dangle once SetTimeout has returned.
        static Task After(double delay, std::function<void()> action) {
            if (delay < 0)
                co_await Wait::EndOfFrame();
            else
                co_await Wait::Seconds(delay);
            action();
        }
    };
    return StartTask(Run::After(delay, std::move(action)));
}

} // namespace tg
