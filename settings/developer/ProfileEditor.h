#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace tg {

class Button;
class InputField;
class SceneObject;
class Toggle;

// The testers' hidden panel: edits the learner's counters and levels, fetches
// the remote values and the dictionary at once, syncs, fills or clears the
// word progress and provokes test errors for the crash reports. It shows once
// eight directions are entered on four invisible areas of the screen (in
// debug builds the arrow keys too). Its column is laid out in units of a
// 360-unit-wide screen at the right edge.
class ProfileEditor : public Component {
public:
    static constexpr int KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;
    static constexpr float GuiWidth = 360;
    static constexpr Rect Area{360 - 16 - 160, 16, 160, 512}; // from the top left

    Ref<SceneObject> uButton, rButton, dButton, lButton;
    std::vector<int> accessSequence{KeyRight, KeyDown, KeyLeft, KeyUp, KeyUp, KeyLeft, KeyDown, KeyRight};
    int accessSequenceIndex = 0;
    bool isVisibleMainGUI = false;
    bool isVisibleCrashaliticsGUI = false;
    Ref<SceneObject> missingTestObject; // never set: the crash test reads it
    std::string offline, energy, coins, learnLevel, listenLevel, writeLevel;
    bool weeklyReminder = true;

    // The widgets the art made.
    Ref<SceneObject> column, mainPanel, crashPanel;
    std::array<Ref<InputField>, 6> fields; // offline, energy, coins, learn, listen, write
    Ref<Toggle> weeklyReminderToggle;
    struct Buttons {
        Ref<Button> save, fetchRemoteConfig, loadDictionary, testCrashalitics, syncUserProgress, showSyncPopup,
            simulateWordProgress, resetWordProgress, close;
        Ref<Button> basicException, coroutineException, prefabException, threadException, closeCrash;
    } buttons;

    void CheckAccessSequence(int keyCode);
    int TouchToKeyCode(Vector2 screenPosition) const;
    static int KeyDownToKeyCode();
    static void SimulateWordProgress();
    static void ResetWordProgress();

    // "Save Changes": false, with nothing applied and the bad fields marked,
    // when a field holds no whole number of the 32-bit range.
    bool SaveChanges();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Wire();
    void ShowPanels();
    void Layout();
    static void ReloadScene();
    Task CoroutineException();

    std::jthread crashThread_;
};

} // namespace tg
