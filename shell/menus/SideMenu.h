#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"
#include "shell/neighbours/NeighbourPopup.h"

#include <cstdint>
#include <string>

namespace tg {

class ButtonAnimated;
class Image;
class Text;

// The side toolbar of a main scene: toggles for music, night mode, upper case
// and illustrations, shortcuts to the alphabet, custom lessons, sync,
// notifications, rating, tutorials, pause, message and sharing, and the frame
// rate. It also saves the profile when the application loses focus and runs
// the automatic cloud sync, one sync at a time.
class SideMenu : public Component {
public:
    static inline Ref<SideMenu> instance; // the newest toolbar

    Ref<Text> fpsLabel, verLabel;
    Ref<SceneObject> popupLayer, pauseLayer;
    Ref<SceneObject> alphabetWrapper;
    Ref<ButtonAnimated> alphabetButton;
    Event<> OnAlphabet;
    Ref<ButtonAnimated> customLessonButton;
    Ref<SceneObject> customLessonNotification;
    Event<> OnCustomLesson;
    Ref<SceneObject> musicOnOffWrapper;
    Ref<ButtonAnimated> musicOnOffButton;
    Ref<Image> musicOnOffImage;
    Sprite musicOnSprite, musicOffSprite;
    Ref<ButtonAnimated> uppercaseButton;
    Ref<Image> uppercaseImage;
    Sprite lowercaseSprite, uppercaseSprite;
    Event<> OnUppecaseChanged;
    Ref<SceneObject> illustrationVisibleWrapper;
    Ref<ButtonAnimated> illustrationVisibleButton;
    Ref<Image> illustrationVisibleImage;
    Sprite illustrationOnSprite, illustrationOffSprite, labelOffSprite;
    Event<> OnIllustrationVisibleChanged;
    Ref<ButtonAnimated> nightModeButton;
    Event<> OnNightModeChange;
    Ref<ButtonAnimated> syncProgressButton;
    Ref<SceneObject> notificationOnOffWrapper;
    Ref<ButtonAnimated> notificationOnOffButton;
    Ref<Image> notificationOnOffImage;
    Sprite notificationOnSprite, notificationOffSprite;
    Ref<ButtonAnimated> pleaseRateButton;
    Ref<SceneObject> tutorialWrapper;
    Ref<ButtonAnimated> tutorialButton;
    Event<> OnTutorial;
    Ref<ButtonAnimated> gamePauseButton;
    Event<> OnGamePause, OnGameResume;
    Ref<ButtonAnimated> messageButton;
    Ref<ButtonAnimated> shareButton;
    TaskHandle autoSyncProgressCoroutine;
    std::int32_t autoSyncFrequency = 0; // seconds; 0 or less: off
    float fpsInterval = 0.5f;
    float fpsAccum = 0;
    int fpsFrames = 0;
    float fpsTimeleft = 0;

    void ShowTutorial();
    void HideTutorial();
    void HideGamePauseButton();
    void HideMessageButton();
    void HidePleaseRateButton();
    void ShowNotificationPopup();
    void UpdateIllustrationIcon();

    // Raises the current toolbar's OnGamePause and shows the popup; each of its
    // hides raises the then current toolbar's OnGameResume once, however often
    // it is opened.
    template <typename... Args>
    static void ShowPaused(NeighbourPopup<Args...> popup, Args... args);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    Task AutoSync();
    // Starts one sync unless one is still running.
    void StartSync(std::function<void()> newerSave);
    void Toggle(const Ref<ButtonAnimated>& button, std::function<void()> action);
    void UpdateMusicIcon();
    void UpdateUppercaseIcon();
    void UpdateNotificationIcon();
    static void ResumeOnHide(Ref<Component> popup, Event<>* onHide);

    TaskHandle sync_;
    bool autoSyncPaused_ = false;
};

template <typename... Args>
void SideMenu::ShowPaused(NeighbourPopup<Args...> popup, Args... args) {
    if (!popup) return;
    if (instance) instance->OnGamePause.Invoke();
    popup.Show(args...);
    ResumeOnHide(popup.popup, popup.OnHide);
}

} // namespace tg
