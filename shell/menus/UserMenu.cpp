/*
 * Runs the top bar's counters, title, navigation buttons and background tasks on top of the shared
 * Profile. An addition first completes a running count, then goes through Count, which animates a
 * label from the stored value and writes the target to the profile only on completion, while Pulse
 * animates the button alongside. Energy, coins and offline time share that path and differ only in
 * the Counter they pass. Start must read the regained energy before it launches the tasks, and
 * OnDestroy must complete the counts before it saves.
 */
#include "shell/menus/UserMenu.h"

#include "data/Profile.h"
#include "data/achievements/AchievementManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Time.h"
#include "platform/engine/TransformTween.h"
#include "platform/services/LocalizationTable.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/Localize.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tg {
namespace {

using AchievementSystem::AchievementManager;
using AchievementSystem::eStepType;
using AdSystem::AdManager;
using Skill = Profile::SkillType;

constexpr std::array<Skill, 3> Skills{Skill::Learn, Skill::Listen, Skill::Write};
constexpr int ReviewAllowance = 200;

// The quotient to 15 significant digits, as the platform's formatting takes it
// before it rounds at the last digit shown.
double Significant15(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::strtod(buffer, nullptr);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

// One counter's pieces: where its value lives and how it is written.
struct UserMenu::Counter {
    // Points at the bar's own handle, so that Count can complete the old tween and put the new one
    // in its place.
    TweenHandle* tween;
    Ref<Text> label;
    int Profile::*field;
    std::string (*text)(int value);
    Ease ease;
    // When set, the end of a count also updates the energy refill time.
    bool energy;
};

UserMenu::Counter UserMenu::Energy() {
    return {&updateEnergyTweener, energyLabel, &Profile::energy, [](int v) { return FormatNumber(v); }, Ease::Linear,
            true};
}
UserMenu::Counter UserMenu::Coin() {
    return {&updateCoinTweener, coinLabel, &Profile::coin, [](int v) { return FormatNumber(v); }, Ease::Linear, false};
}
UserMenu::Counter UserMenu::Offline() {
    return {&updateOfflineTweener, offlineLabel, &Profile::offlineRunTime, [](int v) { return TimeText(v); },
            Ease::OutQuad, false};
}

std::string UserMenu::FormatNumber(std::int64_t number) {
    // Negative numbers leave here too, so -25000 is written in full with no suffix.
    if (number < 10'000) return std::to_string(number);
    struct Range {
        std::int64_t below;
        double divisor;
        const char* pattern;
        const char* suffix;
    };
    // Rows run in ascending order and the first match wins. 1,234,567 fails the first two limits,
    // matches the third row, is divided by 1e6 and is written with two decimals as "1.23M".
    static constexpr Range ranges[] = {
        {100'000, 1e3, "0.#", "K"},          {1'000'000, 1e3, "#", "K"},
        {10'000'000, 1e6, "0.##", "M"},      {100'000'000, 1e6, "0.#", "M"},
        {1'000'000'000, 1e6, "#", "M"},      {10'000'000'000, 1e9, "0.##", "B"},
        {100'000'000'000, 1e9, "0.#", "B"},  {std::numeric_limits<std::int64_t>::max(), 1e9, "#", "B"},
    };
    for (const Range& range : ranges)
        if (number < range.below || range.below == std::numeric_limits<std::int64_t>::max())
            return Format::Number(Significant15(static_cast<double>(number) / range.divisor), range.pattern) +
                   range.suffix;
    // The last row accepts whatever the others refuse, so the loop has returned by now.
    return {};
}

// Rounding the minutes down and wrapping the rest into 0 to 59 keeps the two parts consistent
// below zero: -5 gives minute -1 and rest 55, and -60 + 55 is -5 again. For 125 the parts are 2
// and 5, written "02:05".
std::string UserMenu::TimeText(std::int64_t seconds) {
    const auto minutes = static_cast<std::int64_t>(std::floor(static_cast<float>(seconds) / 60.f));
    const std::int64_t rest = (seconds % 60 + 60) % 60;
    return Format::Number(static_cast<double>(minutes), "00") + ":" + Format::Number(static_cast<double>(rest), "00");
}

void UserMenu::Awake() {
    instance = this;
    if (backButton) backButton->onClick.Add([this] { OnBackButtonClick.Invoke(); });
    if (menuButton) menuButton->onClick.Add([this] { OnNavigationMenu.Invoke(); });
}

void UserMenu::Start() {
    // The handle is kept because the callback captures this bar and has to be removed in
    // OnDestroy.
    if (AdManager::instance) adShownListener_ = AdManager::instance->OnAdShown.Add([this] { RecordAdShown(); });
    // With -1 the stored value is shown at once and the duration is not used.
    UpdateEnergy(-1, 1);
    UpdateCoin(-1, 1);
    // Read before MicroEnergyAutoRefill starts, because that task keeps moving the refill moment
    // to now.
    const int regained = Profile::instance().GetEnergyAutoRefill();
    // Amounts outside 1 to 99 are ignored, not clamped: 99 is added, 100 adds nothing.
    if (regained >= 1 && regained <= 99) AddEnergy(regained);
    StartTask(MicroEnergyAutoRefill());
    StartTask(UpdateOfflineTimer());
    StartTask(UpdateLearnTime());
    ShowUnlimited(offlineButton, offlineLabel, offlineAddIcon, offlineUnlimited);
    ShowUnlimited(energyButton, energyLabel, energyAddIcon, energyUnlimited);
    ShowUnlimited(coinButton, coinLabel, coinAddIcon, coinUnlimited);
    if (toggleWatchVideoButton) toggleWatchVideoButton->interactable(false);
    if (watchVideoPanel) watchVideoPanel->SetActive(false);
    UpdateMenuBadge();
    UpdateNavigationMode();
}

void UserMenu::ShowUnlimited(const Ref<ButtonAnimated>& button, const Ref<Text>& label,
                             const Ref<SceneObject>& addIcon, const Ref<SceneObject>& unlimited) {
    if (button) button->interactable(false);
    if (label) label->Owner().SetActive(false);
    if (addIcon) addIcon->SetActive(false);
    if (unlimited) unlimited->SetActive(true);
}

// Lights the badge when any of the three skills has a mistake or a word due for review. It is
// called once, from Start, so the badge keeps that state while the bar lives.
void UserMenu::UpdateMenuBadge() {
    if (!menuNotification) return;
    Profile& profile = Profile::instance();
    std::size_t mistakes = 0, reviews = 0;
    for (Skill skill : Skills) mistakes += profile.GetMistakesWordIdList(skill, 0).size();
    std::array<int, 3> allowance{};
    for (std::size_t i = 0; i < Skills.size(); ++i) allowance[i] = profile.GetOldWordCounter(Skills[i], ReviewAllowance);
    for (std::size_t i = 0; i < Skills.size(); ++i) reviews += profile.GetOldWordIdList(Skills[i], allowance[i]).size();
    menuNotification->SetActive(mistakes > 0 || reviews > 0);
}

void UserMenu::Update() {
    remoteConfigActivateCompleteGateTime -= Time::deltaTime();
    if (remoteConfigActivateCompleteGateTime >= 0) return;
    remoteConfigActivateCompleteGateTime = 0.2f;
    if (!UniversalAnalytics::UniversalFirebaseRemoteConfig::instance().IsFetchComplete()) return;
    UpdateNavigationMode();
    // Subtracting a frame's time from the largest float leaves it unchanged, so the gate stays
    // shut and the configuration is not polled again by this bar.
    remoteConfigActivateCompleteGateTime = std::numeric_limits<float>::max();
}

void UserMenu::OnDestroy() {
    // Completing a count stores its target in the profile, so this has to come before the Save and
    // while the bar's members still exist.
    for (const TweenHandle* tween : {&updateEnergyTweener, &updateCoinTweener, &updateOfflineTweener})
        CompleteCount(*tween);
    Profile::instance().Save();
    if (AdManager::instance) AdManager::instance->OnAdShown.Remove(adShownListener_);
}

// A known key switches the Localize component on and hands it the key; other text switches it off
// first and is written directly, so a title can change between the two kinds.
void UserMenu::SetTitle(const std::string& keyNameOrTitle) {
    if (!title) return;
    Localize* localize = title->Owner().GetComponent<Localize>();
    if (localize && LocalizationTable::FindKey(keyNameOrTitle)) {
        localize->SetEnabled(true);
        localize->QuickConnect(keyNameOrTitle);
        return;
    }
    if (localize) localize->SetEnabled(false);
    title->text = keyNameOrTitle;
}

void UserMenu::HideBackButton() {
    if (backButton) backButton->Owner().SetActive(false);
    if (menuButton) menuButton->Owner().SetActive(false);
}

void UserMenu::HideWatchVideoButton() {
    if (watchVideoWrapper) watchVideoWrapper->SetActive(false);
}

void UserMenu::UpdateNavigationMode() {
    const bool backShown = backButton && backButton->Owner().ActiveSelf();
    const bool menuShown = menuButton && menuButton->Owner().ActiveSelf();
    // With both buttons hidden there is no mode to choose. This keeps HideBackButton in force when
    // Update calls here later, since the lines below would show one of them again.
    if (!backShown && !menuShown) return;
    bool wanted = Profile::instance().effects.showNavigationMenu;
    if (UniversalAnalytics::UniversalFirebaseApp::instance().isReady()) {
        const std::string text =
            UniversalAnalytics::UniversalFirebaseRemoteConfig::instance().GetValue("navigation_menu").StringValue();
        // Only the exact words "true" and "false" override the profile's setting; any other value
        // leaves it in charge.
        if (text == "true") wanted = true;
        if (text == "false") wanted = false;
    }
    if (menuButton) menuButton->Owner().SetActive(wanted);
    if (backButton) backButton->Owner().SetActive(!wanted);
}

bool UserMenu::IsCounting(const TweenHandle& tween) { return tween && tween->IsActive(); }

void UserMenu::CompleteCount(const TweenHandle& tween) {
    if (IsCounting(tween)) tween->Complete();
}

void UserMenu::Count(const Counter& counter, int value, float duration, std::function<void()> OnComplete) {
    // Completing the old count stores its target and runs its callback, so the new one starts from
    // there: with 100 coins counting to 150, a new count to 180 starts at 150.
    CompleteCount(*counter.tween);
    Profile& profile = Profile::instance();
    if (value == -1) {
        SetText(counter.label, counter.text(profile.*counter.field));
        return;
    }
    // Counts are not bound to the bar, so that the end of its scene can still
    // complete them and store their targets.
    auto shown = std::make_shared<float>(static_cast<float>(profile.*counter.field));
    // A copy, because the callbacks outlive this call and the caller's Counter is a temporary.
    const Counter c = counter;
    *counter.tween =
        Tween::To<float>(
            nullptr, [shown] { return *shown; },
            [shown, c](float v) {
                *shown = v;
                SetText(c.label, c.text(static_cast<int>(std::lround(v))));
            },
            static_cast<float>(value), duration)
            ->SetEase(counter.ease)
            ->OnComplete([c, value, OnComplete] {
                // Until this point the profile still holds the old value. The refill time is
                // updated before the Save, so one write covers both.
                Profile& stored = Profile::instance();
                stored.*c.field = value;
                if (c.energy) stored.UpdateEnergyAutoRefillTime();
                stored.Save();
                // Written from the integer target, since a float cannot hold every whole number
                // above 16,777,216.
                SetText(c.label, c.text(value));
                if (OnComplete) OnComplete();
            });
}

void UserMenu::UpdateEnergy(int value, float duration) { Count(Energy(), value, duration, {}); }
void UserMenu::UpdateCoin(int value, float duration) { Count(Coin(), value, duration, {}); }
void UserMenu::UpdateOfflineRunTime(int value, float duration, std::function<void()> OnComplete) {
    Count(Offline(), value, duration, std::move(OnComplete));
}

// Completing the previous pulse runs its callback and ends its scaling before the next begins.
// Without a button the callback runs at once, so a caller still gets it.
void UserMenu::Pulse(const Ref<ButtonAnimated>& button, TweenHandle& pulse, std::function<void()> done) {
    CompleteCount(pulse);
    if (!button) {
        if (done) done();
        return;
    }
    SceneObject& object = button->Owner();
    const auto scale = [&object](float to, float seconds) {
        return TransformTween::Scale(object, {to, to}, seconds);
    };
    // The two steps last 0.25 + 0.5 s, which matches CountSeconds, and end at scale 1.
    pulse = Sequence::Create(&button->Owner())->Append(scale(1.4f, 0.25f))->Append(scale(1, 0.5f))->OnComplete(
        [done] {
            if (done) done();
        });
}

void UserMenu::AddEnergy(int amount) {
    // The sum below reads the profile, so the running count must store its target first. With 10
    // energy and 5 being added, a further 3 gives 18; without this line it would start from 10 and
    // lose the 5.
    CompleteCount(updateEnergyTweener);
    UpdateEnergy(Profile::instance().energy + amount, CountSeconds);
    Pulse(energyButton, energyPulse_, {});
}

void UserMenu::AddCoin(int amount, std::function<void()> action) {
    CompleteCount(updateCoinTweener);
    UpdateCoin(Profile::instance().coin + amount, CountSeconds);
    // The action travels with the pulse, not with the count that stores the coins.
    Pulse(coinButton, coinPulse_, std::move(action));
}

void UserMenu::AddOfflineRunTime(int amount, int limit, std::function<void()> OnComplete) {
    CompleteCount(updateOfflineTweener);
    const int stored = Profile::instance().offlineRunTime;
    // The limit caps the total, not the amount added: 500 stored plus 200 with limit 600 gives
    // 600. A negative limit becomes the full sum, so the minimum below changes nothing and the
    // result is 700.
    if (limit < 0) limit = stored + amount;
    UpdateOfflineRunTime(std::min(limit, stored + amount), CountSeconds, std::move(OnComplete));
    Pulse(offlineButton, offlinePulse_, {});
}

void UserMenu::RemoveEnergy(int amount, std::function<void(bool)> action) { RemoveEnergy(amount, false, std::move(action)); }

// The amount and the flag are unnamed because neither affects the answer.
void UserMenu::RemoveEnergy(int, bool, std::function<void(bool)> action) {
    if (IsCounting(updateEnergyTweener)) return;
    if (action) action(true);
}

void UserMenu::RemoveCoin(int amount, std::function<void(bool)> action) { RemoveCoin(amount, false, std::move(action), false); }

void UserMenu::RemoveCoin(int, bool, std::function<void(bool)> action, bool) {
    if (IsCounting(updateCoinTweener)) return;
    if (action) action(true);
}

void UserMenu::RecordAdShown() {
    if (AchievementManager::instance) AchievementManager::instance->UpdateStep(eStepType::WatchAds, 1);
}

Task UserMenu::MicroEnergyAutoRefill() {
    for (;;) {
        Profile::instance().UpdateEnergyAutoRefillTime();
        SetText(energyCounterText, "FULL");
        co_await Wait::Seconds(1);
    }
}

Task UserMenu::UpdateOfflineTimer() {
    for (;;) {
        SetText(offlineLabel, TimeText(Profile::instance().offlineRunTime));
        if (AdManager::instance) AdManager::instance->UpdateStep(AdSystem::eStatType::UseAppTotalSeconds, 1);
        co_await Wait::Seconds(1);
    }
}

// Adds the time since the last mark to the learn streak about every 10 s. The mark lives in the
// achievement manager, not in the bar, so a gap between two bars counts as well: 120 s is added,
// 300 s still is, 301 s resets the streak.
Task UserMenu::UpdateLearnTime() {
    for (;;) {
        if (!AchievementManager::instance) {
            co_await Wait::Seconds(1);
            continue;
        }
        // Looked up again on each pass, so no reference is held across a wait.
        AchievementManager& achievements = *AchievementManager::instance;
        const std::int64_t now = Clock::LocalTicks();
        const float elapsed =
            std::ceil(static_cast<float>(ticks::ToSeconds(now - achievements.miscRecord.appActiveTime)));
        // A clock set back gives a negative span: it adds nothing and breaks nothing.
        if (elapsed > LearnStreakBreakSeconds)
            achievements.ResetStep(eStepType::LearnStreakSeconds);
        else if (elapsed > 0)
            achievements.UpdateStep(eStepType::LearnStreakSeconds, static_cast<std::int64_t>(elapsed));
        // Moved on in every case, so a reset or a clock set back affects one pass and the next
        // measures from now.
        achievements.miscRecord.appActiveTime = now;
        co_await Wait::Seconds(10);
    }
}

} // namespace tg
