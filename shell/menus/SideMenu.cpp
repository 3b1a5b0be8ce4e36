/*
 * Runs the toolbar, whose buttons flip settings in the profile, open popups or raise events for
 * the scene. Awake registers this toolbar as instance, wires buttons and sets icons from the
 * profile; Start adds what depends on the notification manager and starts the sync loop if the
 * application already has focus. From then on OnApplicationFocus starts and stops AutoSync, and
 * both the loop and a loss of focus upload through StartSync, which lets one upload run at a time.
 * Update measures the frame rate.
 */
#include "shell/menus/SideMenu.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/levelmap/LevelMap.h"
#include "data/achievements/AchievementManager.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;
using Visual = ProfileEnums::QuestionVisualType;

bool ServicesReady() { return UniversalAnalytics::UniversalFirebaseApp::instance().isReady(); }

void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image) image->sprite = sprite;
}

void Hide(const Ref<ButtonAnimated>& button) {
    if (button) button->Owner().SetActive(false);
}

// Popups whose hide already raises the resume event.
std::vector<Ref<Component>>& ResumeWired() {
    static std::vector<Ref<Component>> wired;
    return wired;
}

} // namespace

// Makes a popup's hide raise OnGameResume once, however often the same popup is passed in; a
// second handler would resume the game twice for one pause. Entries of destroyed popups are
// dropped first, so the list does not keep growing. The handler looks up instance when it runs, so
// the event goes to the toolbar current at that moment. A null popup or event is ignored.
void SideMenu::ResumeOnHide(Ref<Component> popup, Event<>* onHide) {
    auto& wired = ResumeWired();
    std::erase_if(wired, [](const Ref<Component>& p) { return !p; });
    if (!popup || !onHide || std::ranges::find(wired, popup) != wired.end()) return;
    wired.push_back(popup);
    onHide->Add([] {
        if (instance) instance->OnGameResume.Invoke();
    });
}

void SideMenu::Toggle(const Ref<ButtonAnimated>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

void SideMenu::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of SideMenu cannot be null");
    if (!pauseLayer) Log::Warning("Game cannot be paused becasue PauseLayer property of SideMenu is null");
    instance = this;
    Profile& profile = Profile::instance();
    Ref<SideMenu> self(this);

    Toggle(alphabetButton, [self] {
        if (self) self->OnAlphabet.Invoke();
    });
    // The alphabet is offered only for languages in the supported list, and not in the Write
    // skill.
    const auto supported = Neighbours::AlphabetSupportedLanguageList();
    if (alphabetWrapper && (std::ranges::find(supported, profile.language) == supported.end() ||
                            LevelMap::skill == SkillType::Write))
        alphabetWrapper->SetActive(false);
    Toggle(customLessonButton, [self] {
        if (self) self->OnCustomLesson.Invoke();
    });
    UpdateMusicIcon();
    // The profile is changed and saved even when the toolbar is gone; only the icon needs self.
    Toggle(musicOnOffButton, [self] {
        Profile& p = Profile::instance();
        p.isMusicMute = !p.isMusicMute;
        p.Save();
        if (AudioManager::instance) AudioManager::instance->UpdateVolume();
        if (self) self->UpdateMusicIcon();
    });
    Toggle(nightModeButton, [self] {
        Profile& p = Profile::instance();
        p.isNightMode = !p.isNightMode;
        p.Save();
        if (self) self->OnNightModeChange.Invoke();
    });
    Toggle(syncProgressButton, [self] {
        if (self && self->popupLayer)
            Neighbours::SyncProgressPopup(*self->popupLayer).Show(Neighbours::SyncPanel::Main);
    });
    UpdateUppercaseIcon();
    Toggle(uppercaseButton, [self] {
        Profile& p = Profile::instance();
        p.isUpppercase = !p.isUpppercase;
        p.Save();
        if (!self) return;
        self->OnUppecaseChanged.Invoke();
        self->UpdateUppercaseIcon();
    });
    UpdateIllustrationIcon();
    // Each press moves one step round Default, NoIllustration, NoLabel and back to Default, so
    // three presses restore the first state.
    Toggle(illustrationVisibleButton, [self] {
        Profile& p = Profile::instance();
        switch (p.questionVisual) {
        case Visual::Default: p.questionVisual = Visual::NoIllustration; break;
        case Visual::NoIllustration: p.questionVisual = Visual::NoLabel; break;
        case Visual::NoLabel: p.questionVisual = Visual::Default; break;
        }
        p.Save();
        if (!self) return;
        self->UpdateIllustrationIcon();
        self->OnIllustrationVisibleChanged.Invoke();
    });
    // One skill above level 1 is enough to keep the rating button: levels 1, 1 and 2 leave it,
    // while 1, 1 and 1 hide it.
    const int highest = std::max({profile.GetUserLevel(SkillType::Learn), profile.GetUserLevel(SkillType::Listen),
                                  profile.GetUserLevel(SkillType::Write)});
    if (highest <= 1) Hide(pleaseRateButton);
    Toggle(pleaseRateButton, [self] {
        if (self && self->popupLayer) ShowPaused(Neighbours::PleaseRatePopup(*self->popupLayer));
    });
    Toggle(tutorialButton, [self] {
        if (self) self->OnTutorial.Invoke();
    });
    Toggle(gamePauseButton, [self] {
        if (!self || !self->pauseLayer) return;
        self->OnGamePause.Invoke();
        GamePausedPopup& popup = GamePausedPopup::CreateInstance(FrameTemplates::GamePausedPopup(), *self->pauseLayer);
        popup.Show();
        ResumeOnHide(Ref<Component>(&popup), &popup.OnHide);
    });
    Toggle(messageButton, [self] {
        if (self && self->popupLayer)
            ShowPaused(Neighbours::SendMessagePopup(*self->popupLayer), std::string("General message"));
    });
    Toggle(shareButton, [] {
        Neighbours::InternetManagerShareAppInAdroid();
        if (AchievementSystem::AchievementManager::instance)
            AchievementSystem::AchievementManager::instance->UpdateStep(AchievementSystem::eStepType::ShareApp, 1);
    });
    if (verLabel) verLabel->text = std::string("v") + Build::Version();
    fpsTimeleft = fpsInterval;
    // These four actions also have entries in NavigationMenu, so the toolbar drops them when the
    // remote value is true.
    if (ServicesReady() && RemoteValue::Read("navigation_menu").BooleanValue())
        for (const auto& button : {customLessonButton, syncProgressButton, shareButton, pleaseRateButton})
            Hide(button);
}

void SideMenu::Start() {
    // Without the manager the button gets no handler here and its icon is left as it is.
    if (Neighbours::NotificationManagerInstance()) {
        UpdateNotificationIcon();
        Ref<SideMenu> self(this);
        Toggle(notificationOnOffButton, [self] {
            if (self) self->ShowNotificationPopup();
        });
    } else {
        Log::Warning("SideMenu:Start() - NotificationManager is not available yet!");
    }
    Profile& profile = Profile::instance();
    const SkillType skill = LevelMap::skill;
    // Looks at the current skill only, unlike the drawer's counter, which adds up all three; a
    // single mistake or due word is enough.
    const bool custom = !profile.GetMistakesWordIdList(skill, 0).empty() ||
                        !profile.GetOldWordIdList(skill, profile.GetOldWordCounter(skill, 200)).empty();
    if (customLessonNotification) customLessonNotification->SetActive(custom);
    // The platform reports the focus of a running application only when it
    // changes: a toolbar made while focused starts its loop here.
    if (Engine::Get().HasFocus()) OnApplicationFocus(true);
}

// The figure shown is the mean of each frame's own rate: frames of 0.02 and 0.04 seconds give (50
// + 25) / 2, shown as "37.50 FPS". Unscaled time keeps it independent of the game's time scale.
void SideMenu::Update() {
    const float frame = Time::unscaledDeltaTime();
    // A frame of zero length would divide by zero below.
    if (frame <= 0) return;
    fpsTimeleft -= frame;
    fpsAccum += 1 / frame;
    ++fpsFrames;
    if (fpsTimeleft > 0) return;
    if (fpsLabel) fpsLabel->text = Format::Str("{0} FPS", Format::Number(fpsAccum / static_cast<float>(fpsFrames), "0.00"));
    fpsAccum = 0;
    fpsFrames = 0;
    fpsTimeleft = fpsInterval;
}

void SideMenu::OnApplicationFocus(bool focused) {
    if (focused) {
        // Stopping the old loop first keeps a repeated focus report from leaving two loops
        // running.
        StopTask(autoSyncProgressCoroutine);
        autoSyncProgressCoroutine = StartTask(AutoSync());
        return;
    }
    StopTask(autoSyncProgressCoroutine);
    Profile::instance().Save();
    // Passes no callback, unlike AutoSync, so this upload does not open the NewerSave panel
    // through it.
    if (autoSyncFrequency > 0) StartSync({});
}

void SideMenu::StartSync(std::function<void()> newerSave) {
    // Two uploads at once would race on the one last-sync time.
    if (sync_.IsRunning()) return;
    if (auto task = Neighbours::SyncProgressPopupSync(false, {}, std::move(newerSave)))
        sync_ = StartTask(std::move(*task));
}

// Reads the frequency anew on every round once the services are ready, so a changed remote value
// takes effect after the current wait. With 300 it starts a sync and waits 300 seconds; with 0 or
// less it uploads nothing and looks again after a second. A round that finds an upload still
// running starts no other. The loop has no end of its own and runs until its task is stopped.
Task SideMenu::AutoSync() {
    Ref<SideMenu> self(this);
    for (;;) {
        if (ServicesReady())
            autoSyncFrequency = static_cast<std::int32_t>(RemoteValue::Read("auto_sync_frequency").LongValue());
        if (autoSyncFrequency > 0) {
            StartSync([self] {
                if (self && self->popupLayer)
                    Neighbours::SyncProgressPopup(*self->popupLayer).Show(Neighbours::SyncPanel::NewerSave);
            });
            co_await Wait::Seconds(autoSyncFrequency);
        } else {
            co_await Wait::Seconds(1);
        }
    }
}

void SideMenu::ShowTutorial() {
    if (tutorialWrapper) tutorialWrapper->SetActive(true);
}
void SideMenu::HideTutorial() {
    if (tutorialWrapper) tutorialWrapper->SetActive(false);
}
void SideMenu::HideGamePauseButton() { Hide(gamePauseButton); }
void SideMenu::HideMessageButton() { Hide(messageButton); }
void SideMenu::HidePleaseRateButton() { Hide(pleaseRateButton); }

void SideMenu::ShowNotificationPopup() {
    if (!popupLayer) return;
    auto popup = Neighbours::NotificationPopup(*popupLayer);
    if (!popup) return;
    if (popup.OnHide) {
        // Opening the same popup again would otherwise add one more icon handler each time.
        popup.OnHide->RemoveAll();
        Ref<SideMenu> self(this);
        popup.OnHide->Add([self] {
            if (self) self->UpdateNotificationIcon();
        });
    }
    popup.Show();
}

void SideMenu::UpdateNotificationIcon() {
    SetSprite(notificationOnOffImage,
              Neighbours::NotificationManagerIsNotificationOn() ? notificationOnSprite : notificationOffSprite);
}

void SideMenu::UpdateMusicIcon() {
    SetSprite(musicOnOffImage, Profile::instance().isMusicMute ? musicOffSprite : musicOnSprite);
}

void SideMenu::UpdateUppercaseIcon() {
    SetSprite(uppercaseImage, Profile::instance().isUpppercase ? uppercaseSprite : lowercaseSprite);
}

void SideMenu::UpdateIllustrationIcon() {
    switch (Profile::instance().questionVisual) {
    case Visual::Default: SetSprite(illustrationVisibleImage, illustrationOnSprite); break;
    case Visual::NoIllustration: SetSprite(illustrationVisibleImage, illustrationOffSprite); break;
    case Visual::NoLabel: SetSprite(illustrationVisibleImage, labelOffSprite); break;
    }
}

} // namespace tg
