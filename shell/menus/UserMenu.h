#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tg {

// The top bar of a scene and the wallet of the interface: the title, a back
// or a menu button, and the offline-time, energy and coin counters, which show
// their unlimited markers. An addition counts its counter up for 0.75 s and
// then stores the value in the profile and saves it; a new count of the same
// counter, and the end of the scene, complete the running one first. A charge
// answers success at once and changes nothing, except that it is dropped
// without an answer while its counter counts. While the scene runs the bar
// keeps the energy refill moment at now, counts the seconds of use, and
// measures the learn streak.
class UserMenu : public Component {
public:
    static constexpr float CountSeconds = 0.75f;
    static constexpr int LearnStreakBreakSeconds = 300;

    // The bar of the current scene: never cleared, absent once its scene is gone.
    static inline Ref<UserMenu> instance;

    Ref<Text> title; // carries a Localize component
    Ref<ButtonAnimated> offlineButton;
    Ref<Text> offlineLabel;
    Ref<SceneObject> offlineAddIcon;
    Ref<SceneObject> offlineUnlimited;
    Ref<ButtonAnimated> energyButton;
    Ref<Text> energyLabel;
    Ref<Text> energyCounterText;
    Ref<SceneObject> energyAddIcon;
    Ref<SceneObject> energyUnlimited;
    Ref<ButtonAnimated> coinButton;
    Ref<Text> coinLabel;
    Ref<SceneObject> coinAddIcon;
    Ref<SceneObject> coinUnlimited;
    Ref<ButtonAnimated> backButton; // on the child "Back"
    Event<> OnBackButtonClick;
    Ref<SceneObject> watchVideoWrapper;
    Ref<SceneObject> watchVideoPanel;
    Ref<ButtonAnimated> toggleWatchVideoButton;
    Ref<ButtonAnimated> menuButton;
    Ref<SceneObject> menuNotification;
    Event<> OnNavigationMenu;
    TweenHandle updateEnergyTweener, updateCoinTweener, updateOfflineTweener;
    float remoteConfigActivateCompleteGateTime = 0.2f;

    // Below 10,000 the plain number; above, thousands, millions or billions
    // with K, M or B and up to two decimals by range: 12345 "12.3K".
    static std::string FormatNumber(std::int64_t number);
    // Minutes and seconds, each at least two digits: 6005 "100:05".
    static std::string TimeText(std::int64_t seconds);

    // A localization key's translation, or else the text itself.
    void SetTitle(const std::string& keyNameOrTitle);
    // Both the back and the menu button go, for the rest of the scene.
    void HideBackButton();
    void HideWatchVideoButton();
    SceneObject* GetEnergyButton() const { return energyButton ? &energyButton->Owner() : nullptr; }
    SceneObject* GetCoinButton() const { return coinButton ? &coinButton->Owner() : nullptr; }

    void AddEnergy(int amount);
    // action runs when the coin button's pulse ends, with the count.
    void AddCoin(int amount, std::function<void()> action = {});
    // limit below 0: none.
    void AddOfflineRunTime(int amount, int limit, std::function<void()> OnComplete = {});
    void RemoveEnergy(int amount, std::function<void(bool)> action);
    void RemoveEnergy(int amount, bool showRecoverPopup, std::function<void(bool)> action);
    void RemoveCoin(int amount, std::function<void(bool)> action);
    void RemoveCoin(int amount, bool showRecoverPopup, std::function<void(bool)> action, bool invokeActionInstantly);
    // value -1 shows the stored value.
    void UpdateEnergy(int value, float duration);
    void UpdateCoin(int value, float duration);
    void UpdateOfflineRunTime(int value, float duration, std::function<void()> OnComplete = {});
    void UpdateNavigationMode();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Counter;
    Counter Energy();
    Counter Coin();
    Counter Offline();
    void Count(const Counter& counter, int value, float duration, std::function<void()> OnComplete);
    static void CompleteCount(const TweenHandle& tween);
    static bool IsCounting(const TweenHandle& tween);
    void Pulse(const Ref<ButtonAnimated>& button, TweenHandle& pulse, std::function<void()> done);
    void ShowUnlimited(const Ref<ButtonAnimated>& button, const Ref<Text>& label, const Ref<SceneObject>& addIcon,
                       const Ref<SceneObject>& unlimited);
    void UpdateMenuBadge();
    void RecordAdShown();
    Task MicroEnergyAutoRefill();
    Task UpdateOfflineTimer();
    Task UpdateLearnTime();

    TweenHandle energyPulse_, coinPulse_, offlinePulse_;
    Event<>::Handle adShownListener_ = 0;
};

} // namespace tg
