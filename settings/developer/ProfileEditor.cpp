/*
 * Runs the testers' panel. Start copies the profile into text members, and Wire connects these to
 * the widgets. Update feeds taps and, in debug builds, keys to CheckAccessSequence, which opens
 * the main panel when the whole sequence has been entered. Edits stay in the text members until
 * SaveChanges has checked them all; then the profile is written and saved and the scene reloaded.
 * The two visibility flags decide which panels show, so a change to them must be followed by
 * ShowPanels.
 */
#include "settings/developer/ProfileEditor.h"

#include "data/CacheContent.h"
#include "data/Dictionary.h"
#include "data/Profile.h"
#include "online/hub/InternetManager.h"
#include "online/notifications/NotificationManager.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "shell/menus/SideMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;
constexpr SkillType Skills[] = {SkillType::Learn, SkillType::Listen, SkillType::Write};
// FieldColor equals the colour the art gives a new field, so a corrected field gets its first look
// back.
constexpr Color FieldColor = Color::Rgba(255, 255, 255, 230), BadFieldColor = Color::Rgba(255, 150, 150);

// A read of a reference whose object is gone, or was never set, which a plain
// read would leave undefined.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
T& Checked(const Ref<T>& ref) {
    if (T* object = ref.Get()) return *object;
    throw MissingReferenceError("The object of this reference has been destroyed or was never assigned");
}

// The left and bottom edges belong to the area, the right and top edges do not, so a point on a
// border shared by two areas hits just one. Comparing two opposite corners is enough only while
// the area is not rotated.
bool Inside(const SceneObject& area, Vector2 point) {
    Vector2 corners[4];
    area.Transform().WorldCorners(corners); // bottom-left, top-left, top-right, bottom-right
    return corners[0].x <= point.x && point.x < corners[2].x && corners[0].y <= point.y && point.y < corners[2].y;
}

// Every course lesson, its words and the exam of each level up to the
// learner's in each skill, with the given result.
void WalkWordProgress(int progress, int count, bool answered) {
    Profile& profile = Profile::instance();
    const Dictionary& dictionary = Dictionary::instance();
    const std::int64_t now = Clock::UnixSeconds();
    // The learner's level in each skill sets the range: with level 3 in one skill and 1 in
    // another, the first gets levels 1 to 3 and the second only level 1. A level below 1 leaves
    // that skill untouched.
    for (const SkillType skill : Skills) {
        const int userLevel = profile.GetUserLevel(skill);
        for (int level = 1; level <= userLevel; ++level) {
            for (const DictionaryLesson& lesson : dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, level)) {
                profile.SetLessonProgress(skill, lesson.id, {lesson.id, progress, count, now});
                for (const DictionaryWord& word : lesson.word_list) {
                    // The word starts from a blank record, so earlier answers are dropped and a
                    // repeated simulation does not add up: each run leaves one correct answer on a
                    // fresh record.
                    profile.SetWordProgress(skill, word.id, WordProgress{.id = word.id});
                    if (answered) profile.IncWordProgressCorrect(skill, word.id);
                }
            }
            // An exam shares the lesson records but uses the negated level as its id: the exam of
            // level 2 is stored under -2.
            profile.SetLessonProgress(skill, -level, {-level, progress, count, now});
        }
    }
}

} // namespace

// Reads the profile once, before Wire copies the texts into the fields. Closing and reopening the
// panel keeps what was typed; a scene reload starts from the profile again.
void ProfileEditor::Start() {
    const Profile& profile = Profile::instance();
    offline = std::to_string(profile.offlineRunTime);
    energy = std::to_string(profile.energy);
    coins = std::to_string(profile.coin);
    learnLevel = std::to_string(profile.GetUserLevel(SkillType::Learn));
    listenLevel = std::to_string(profile.GetUserLevel(SkillType::Listen));
    writeLevel = std::to_string(profile.GetUserLevel(SkillType::Write));
    weeklyReminder = NotificationManager::IsWeeklyReminderOn();
    Wire();
    ShowPanels();
}

void ProfileEditor::Wire() {
    Ref<ProfileEditor> self(this);
    // The order must match the fields array and the texts in SaveChanges, because the three are
    // joined by index alone. A swap here would show one counter in another's field.
    std::string ProfileEditor::*values[] = {&ProfileEditor::offline,    &ProfileEditor::energy,
                                            &ProfileEditor::coins,      &ProfileEditor::learnLevel,
                                            &ProfileEditor::listenLevel, &ProfileEditor::writeLevel};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i]) continue;
        // Filled before the listener is added, so the first text does not come back as an edit.
        fields[i]->SetText(this->*values[i]);
        fields[i]->onValueChanged.Add([self, value = values[i]](const std::string& text) {
            if (self) self.Get()->*value = text;
        });
    }
    if (weeklyReminderToggle) {
        weeklyReminderToggle->SetIsOn(weeklyReminder, false);
        weeklyReminderToggle->onValueChanged.Add([self](bool on) {
            if (self) self->weeklyReminder = on;
        });
    }
    // A button that was not made is skipped. The handler holds a Ref and checks it on each click,
    // so a click after the editor is gone does nothing.
    const auto on = [self](const Ref<Button>& button, auto action) {
        if (button)
            button->onClick.Add([self, action] {
                if (self) action(*self);
            });
    };
    const auto hideMain = [](ProfileEditor& e) {
        e.isVisibleMainGUI = false;
        e.ShowPanels();
    };
    on(buttons.save, [](ProfileEditor& e) { e.SaveChanges(); });
    on(buttons.fetchRemoteConfig, [hideMain](ProfileEditor& e) {
        UniversalAnalytics::UniversalFirebaseRemoteConfig::instance().SetConfigSettingsAsync({0, 0}, {});
        if (InternetManager::instance) InternetManager::instance->FetchRemoteConfig(true);
        hideMain(e);
    });
    on(buttons.loadDictionary, [hideMain](ProfileEditor& e) {
        const Profile& profile = Profile::instance();
        // The version, course and language are copied into the callback, so text that arrives
        // later is loaded for the values at the time of the click, even if the profile has changed
        // since.
        const auto reload = [version = profile.dictionaryVersion, course = profile.course,
                             native = profile.language](const std::string& text) {
            Dictionary::instance().SetLanguage(version, course, native, text);
        };
        // Both callbacks load the text into the dictionary, but only the second also reloads the
        // scene. Without a CacheContent the click just closes the panel.
        if (CacheContent::instance)
            CacheContent::instance->ManualSyncDictionary(profile.dictionaryVersion, profile.language, reload,
                                                         [reload](const std::string& text) {
                                                             reload(text);
                                                             ReloadScene();
                                                         });
        hideMain(e);
    });
    on(buttons.testCrashalitics, [](ProfileEditor& e) {
        e.isVisibleMainGUI = false;
        e.isVisibleCrashaliticsGUI = true;
        e.ShowPanels();
    });
    on(buttons.syncUserProgress, [](ProfileEditor& e) {
        // The call may give no task, in which case nothing is started. The panel stays open either
        // way, and the result goes only to the log.
        auto task = Neighbours::SyncProgressPopupSync(true, [](bool result) {
            Log::Info(Format::Str("Progress saving completed with result: {0}", result));
        }, {});
        if (task) e.StartTask(std::move(*task));
    });
    on(buttons.showSyncPopup, [hideMain](ProfileEditor& e) {
        // Raises the click of the side menu's own button, so the popup opens by the same path as
        // for a learner.
        if (SideMenu::instance && SideMenu::instance->syncProgressButton)
            SideMenu::instance->syncProgressButton->onClick.Invoke();
        hideMain(e);
    });
    on(buttons.simulateWordProgress, [](ProfileEditor&) {
        SimulateWordProgress();
        ReloadScene();
    });
    on(buttons.resetWordProgress, [](ProfileEditor&) {
        ResetWordProgress();
        ReloadScene();
    });
    on(buttons.close, hideMain);

    // Each error is left to the engine's own guard, which reports it as non-fatal.
    on(buttons.basicException, [](ProfileEditor&) { throw std::runtime_error("Test basic exception message!"); });
    on(buttons.coroutineException, [](ProfileEditor& e) { e.StartTask(e.CoroutineException()); });
    // missingTestObject is unset, so Checked throws before a position is read and the log line is
    // not reached.
    on(buttons.prefabException, [](ProfileEditor& e) {
        const Vector2 position = Checked(e.missingTestObject).Transform().anchoredPosition;
        Log::Info(Format::Str("Game object's target position: {0}!", Format::Str("({0}, {1})", position.x, position.y)));
    });
    on(buttons.threadException, [](ProfileEditor& e) {
        // Waits for the thread of an earlier click, so at most one test thread runs at a time.
        if (e.crashThread_.joinable()) e.crashThread_.join();
        // An exception that leaves a thread ends the process: it is caught
        // there and raised again on the main thread, whose guard reports it.
        e.crashThread_ = std::jthread([] {
            try {
                throw std::runtime_error("Test eception message within background thread!");
            } catch (...) {
                // The exception pointer keeps the error alive after the thread has ended, until
                // the queued call throws it again.
                MainThreadQueue::Get().Post([error = std::current_exception()] { std::rethrow_exception(error); });
            }
        });
    });
    on(buttons.closeCrash, [](ProfileEditor& e) {
        e.isVisibleCrashaliticsGUI = false;
        e.ShowPanels();
    });
}

// The wait for one frame makes the error rise from a resumed coroutine and not from the click
// handler that started it.
Task ProfileEditor::CoroutineException() {
    co_await Wait::NextFrame();
    throw std::runtime_error("Test exception message within coroutine!");
}

// Ends the wait for a running test thread before the component goes away.
void ProfileEditor::OnDestroy() {
    if (crashThread_.joinable()) crashThread_.join();
}

// A tap takes precedence over a key in the same frame. Every tap or debug key press counts as an
// entry, so one that matches no direction breaks the sequence.
void ProfileEditor::Update() {
    if (Input::GetMouseButtonDown(0)) CheckAccessSequence(TouchToKeyCode(Input::mousePosition()));
    else if (Build::IsDebug() && Input::AnyKeyDown()) CheckAccessSequence(KeyDownToKeyCode());
}

// Repeated each frame, so the column follows a change of the screen size or the canvas scale.
void ProfileEditor::LateUpdate() { Layout(); }

int ProfileEditor::TouchToKeyCode(Vector2 screenPosition) const {
    // The pairs hold references to the members, so no Ref is copied for a tap. Unset areas are
    // passed over.
    const std::pair<const Ref<SceneObject>&, int> areas[] = {
        {uButton, KeyUp}, {rButton, KeyRight}, {dButton, KeyDown}, {lButton, KeyLeft}};
    for (const auto& [area, key] : areas)
        if (area && Inside(*area, screenPosition)) return key;
    // 0 is none of the four key codes, so a tap outside the areas resets the default sequence.
    return 0;
}

int ProfileEditor::KeyDownToKeyCode() {
    if (Input::GetKeyDown(Key::Up)) return KeyUp;
    if (Input::GetKeyDown(Key::Right)) return KeyRight;
    if (Input::GetKeyDown(Key::Down)) return KeyDown;
    if (Input::GetKeyDown(Key::Left)) return KeyLeft;
    return 0;
}

// A wrong entry returns to the start and is not itself tried as the first step. With the default
// sequence, Right then Right gives index 1 then 0, and a third Right is needed before Down counts.
// The time between entries does not matter.
void ProfileEditor::CheckAccessSequence(int keyCode) {
    // The range is tested first, so the index is never used on a sequence that is too short.
    const bool expected = accessSequenceIndex < static_cast<int>(accessSequence.size()) &&
                          keyCode == accessSequence[static_cast<std::size_t>(accessSequenceIndex)];
    accessSequenceIndex = expected ? accessSequenceIndex + 1 : 0;
    if (accessSequenceIndex < static_cast<int>(accessSequence.size())) return;
    // Back to the start, so the same sequence can open the panel again after it was closed.
    accessSequenceIndex = 0;
    isVisibleMainGUI = true;
    ShowPanels();
}

bool ProfileEditor::SaveChanges() {
    const std::string* texts[] = {&offline, &energy, &coins, &learnLevel, &listenLevel, &writeLevel};
    int values[6] = {};
    bool valid = true;
    // The loop goes on after a bad field, so one press marks all of them. The text is parsed as 64
    // bits and then held to the 32-bit range: "3000000000" parses but is refused, and " 12 "
    // passes because it is trimmed first.
    for (std::size_t i = 0; i < 6; ++i) {
        std::int64_t value = 0;
        const bool ok = Format::ParseInt64(Format::Trim(*texts[i]), value) &&
                        value >= std::numeric_limits<std::int32_t>::min() &&
                        value <= std::numeric_limits<std::int32_t>::max();
        if (ok) values[i] = static_cast<int>(value);
        valid = valid && ok;
        if (fields[i])
            if (Image* background = fields[i]->Owner().GetComponent<Image>())
                background->color = ok ? FieldColor : BadFieldColor;
    }
    // Nothing in the profile has been touched up to here, so a refusal leaves no half-applied
    // edit.
    if (!valid) {
        Log::Warning("ProfileEditor: every field must hold a whole number; nothing was changed");
        return false;
    }
    Profile& profile = Profile::instance();
    profile.offlineRunTime = values[0];
    profile.energy = values[1];
    profile.coin = values[2];
    profile.SetUserLevel(SkillType::Learn, values[3]);
    profile.SetUserLevel(SkillType::Listen, values[4]);
    profile.SetUserLevel(SkillType::Write, values[5]);
    // Before the save, so that the switch reaches the file with the rest.
    NotificationManager::SetWeeklyReminder(weeklyReminder);
    // The save comes before the reload, which builds the scene anew with the new values.
    profile.Save();
    ReloadScene();
    return true;
}

// Marks lessons and exams with progress 100 and count 1, and each word with one correct answer.
void ProfileEditor::SimulateWordProgress() { WalkWordProgress(100, 1, true); }
// Sets the same records to zero and leaves the words blank.
void ProfileEditor::ResetWordProgress() { WalkWordProgress(0, 0, false); }

// Directly, without the loading screen.
void ProfileEditor::ReloadScene() {
    SceneManager& scenes = SceneManager::Get();
    scenes.LoadScene(scenes.ActiveScene().Name());
}

// Layout must follow the switches, because the crash panel's place depends on whether the main
// panel shows.
void ProfileEditor::ShowPanels() {
    if (mainPanel) mainPanel->SetActive(isVisibleMainGUI);
    if (crashPanel) crashPanel->SetActive(isVisibleCrashaliticsGUI);
    Layout();
}

// Sizes stay in units of the 360-wide column, and only position and scale use k. On a screen 1080
// wide with canvas scale 1, k is 3: the column starts at 184 * 3 = 552, is 480 wide and ends 48
// before the right edge. Dividing by the canvas scale keeps it from being applied twice. Without a
// column there is nothing to place.
void ProfileEditor::Layout() {
    if (!column) return;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const float canvasScale = canvas ? canvas->ScaleFactor() : 1;
    const float k = Engine::Get().ScreenSize().x / GuiWidth / canvasScale;
    RectTransform& t = column->Transform();
    t.SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top left, scaling grows the column to the right and down and leaves
    // its corner in place.
    t.pivot = {0, 1};
    t.anchoredPosition = {Area.x * k, -Area.y * k};
    t.SetSize(Area.Size());
    t.localScale = {k, k};
    // The crash panel sits below the main panel when both show.
    if (crashPanel && mainPanel)
        crashPanel->Transform().anchoredPosition.y = isVisibleMainGUI ? -mainPanel->Transform().Size().y : 0;
}

} // namespace tg
