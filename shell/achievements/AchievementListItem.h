#pragma once

#include "data/achievements/AchievementRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

class Localize;

// One row of the achievement list: icon, title, text, progress and reward, in
// the Active, Completed or Rewarded mode. In the Completed mode its receive
// button opens the reward dialog, which pays; the row then records the reward
// and saves the achievements at once.
class AchievementListItem : public Component {
public:
    Ref<Text> icon; // the achievement's emoji
    Ref<Localize> title;
    Ref<Localize> description;
    Ref<Text> rewardIcon;
    Ref<Text> rewardLabel;
    Ref<Image> progressImage;
    Ref<Text> progressLabel;
    Ref<ButtonAnimated> receiveButton;
    Ref<Text> rewardTitle;
    Ref<SceneObject> rewardContainer;
    Ref<SceneObject> progressContainer;
    Ref<SceneObject> completedContainer;
    Ref<SceneObject> rewardedContainer;
    Template rewardPopupPrefab;
    AchievementSystem::Achievement* achievement = nullptr; // the scene manager's own
    Ref<SceneObject> popupLayer;

    // "+" and the minutes of a Time reward, else the amount.
    static std::string RewardText(const AchievementSystem::Achievement& achievement);

    void Awake() override;
    void SetDetails(AchievementSystem::Achievement& shown, SceneObject& layer);
    void ReceiveReward();
    void SetActiveMode();
    void SetCompletedMode();
    void SetRewardedMode();

private:
    void SetMode(bool titleShown, bool reward, bool progress, bool completed, bool rewarded);
};

} // namespace tg
