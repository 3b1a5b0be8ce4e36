/*
 * Shows one achievement and lets the player collect its reward. SetDetails binds the row to a
 * record and picks the mode from it; ReceiveReward opens the dialog, and its answer updates the
 * record, saves and switches the mode. The row does not own the record, which must outlive it.
 * Awake attaches the button's handler, so receiveButton must be set before the row wakes.
 */
#include "shell/achievements/AchievementListItem.h"

#include "data/achievements/AchievementManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "shell/localization/Localize.h"
#include "shell/menus/RewardPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace tg {

using AchievementSystem::Achievement;
using AchievementSystem::AchievementManager;

std::string AchievementListItem::RewardText(const Achievement& achievement) {
    // Time amounts are divided by 60 and rounded down: 150 gives "+2", 59 gives "+0". Other types
    // show the amount as it is.
    const int amount = achievement.rewardType == RewardType::Time
                           ? static_cast<int>(std::floor(achievement.rewardAmount / 60.0))
                           : achievement.rewardAmount;
    return "+" + std::to_string(amount);
}

void AchievementListItem::Awake() {
    if (!receiveButton) {
        Log::Error("AchievementListItem:Awake() - the 'receiveButton' property is not set!");
        return;
    }
    Ref<AchievementListItem> self(this);
    receiveButton->onClick.Add([self] {
        if (self) self->ReceiveReward();
    });
}

void AchievementListItem::SetDetails(Achievement& shown, SceneObject& layer) {
    achievement = &shown;
    popupLayer = &layer;
    if (icon) icon->text = shown.icon;
    const std::string count = std::to_string(shown.stepCount);
    // Both texts receive the step count as "count", so a translation can name the goal.
    for (const auto& [label, key] : {std::pair{title, &shown.name}, {description, &shown.description}}) {
        if (!label) continue;
        label->QuickConnect(*key);
        label->SetStringParameter("count", count);
    }
    AchievementManager* manager = AchievementManager::instance.Get();
    if (rewardIcon && manager)
        if (const AchievementSystem::RewardTypeIcon* reward = manager->GetRewardTypeIcon(shown.rewardType))
            rewardIcon->text = reward->icon;
    if (rewardLabel) rewardLabel->text = RewardText(shown);

    // Progress is capped at the goal: 14 steps of 10 show as 10/10, while 3 show as 3/10 with the
    // bar at 0.3. Without a manager it is 0.
    std::int64_t progress = manager ? std::min<std::int64_t>(manager->GetStepProgress(shown.stepType), shown.stepCount)
                                    : 0;
    // A finished achievement shows a full count even where the step counter reads lower.
    const bool done = shown.isRewarded() || shown.isCompleted();
    if (done) progress = shown.stepCount;
    if (progressImage)
        progressImage->fillAmount =
            shown.stepCount > 0 ? static_cast<float>(progress) / static_cast<float>(shown.stepCount) : 1.f;
    if (progressLabel) progressLabel->text = Format::Str("{0}/{1}", progress, shown.stepCount);
    if (shown.isRewarded())
        SetRewardedMode();
    else if (shown.isCompleted())
        SetCompletedMode();
    else
        SetActiveMode();
}

void AchievementListItem::ReceiveReward() {
    if (!achievement) {
        Log::Error("AchievementListItem:ReceiveReward() - The 'receive' button was clicked on achievement item which "
                   "was not initialized yet with SetDetails() method!");
        return;
    }
    if (!popupLayer) return;
    RewardPopup& popup = RewardPopup::CreateInstance(rewardPopupPrefab, *popupLayer);
    // The lambda is built before Add returns its handle. Sharing the variable lets the lambda read
    // the value assigned afterwards and remove itself on its first call.
    auto handle = std::make_shared<Event<>::Handle>(0);
    Ref<AchievementListItem> self(this);
    Ref<RewardPopup> dialog(&popup);
    *handle = popup.OnReceive.Add([self, dialog, handle] {
        if (dialog) dialog->OnReceive.Remove(*handle);
        if (!self || !self->achievement) return;
        // The record is marked before Save, so that the saved state includes the reward.
        self->achievement->isRewarded(true);
        if (AchievementManager::instance) AchievementManager::instance->Save();
        self->SetRewardedMode();
    });
    popup.Show(achievement->rewardType, achievement->rewardAmount, 2);
}

// The mode is nothing but this set of flags. The reward title is a text component, so its owner is
// switched; the other four are objects themselves.
void AchievementListItem::SetMode(bool titleShown, bool reward, bool progress, bool completed, bool rewarded) {
    if (rewardTitle) rewardTitle->Owner().SetActive(titleShown);
    for (const auto& [container, shown] : {std::pair{rewardContainer, reward}, {progressContainer, progress},
                                           {completedContainer, completed}, {rewardedContainer, rewarded}})
        if (container) container->SetActive(shown);
}

void AchievementListItem::SetActiveMode() { SetMode(true, true, true, false, false); }
void AchievementListItem::SetCompletedMode() { SetMode(true, true, false, true, false); }
void AchievementListItem::SetRewardedMode() {
    // ReceiveReward comes here without another SetDetails, so the bar is filled here too.
    if (progressImage) progressImage->fillAmount = 1;
    SetMode(false, false, true, false, true);
}

} // namespace tg
