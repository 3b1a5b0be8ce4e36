#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "shell/frame/SingletonPopup.h"
#include "shell/menus/RewardType.h"
#include "shell/widgets/ButtonAnimated.h"

#include <cstdint>
#include <string>

namespace tg {

// The reward dialog: shows energy, coins or offline minutes, may offer to
// multiply them for a rewarded video, and pays the amount on show through
// the top bar when it closes, whatever closes it.
//
// Each Show opens one offer. A video's result acts only while its offer is
// the open one and the dialog is shown, so a late or second failure cannot
// re-open a dialog that has paid; a hide pays only while shown.
class RewardPopup : public SingletonPopup<RewardPopup> {
public:
    using RewardType = tg::RewardType;

    Ref<SceneObject> energyPanel;
    Ref<Text> energyRewardText;
    Ref<SceneObject> coinPanel;
    Ref<Text> coinRewardText;
    Ref<SceneObject> timePanel;
    Ref<Text> timeRewardText;
    Ref<SceneObject> multiplyPanel;
    Ref<Text> multiplyText; // carries a Localize component with the parameter "multiply"
    Ref<ButtonAnimated> doubleButton;
    Ref<ButtonAnimated> receiveButton;
    Template enableTrackingPrefab;
    Event<> OnReceive; // after each payment
    RewardType type = RewardType::Coin;
    int reward = 0; // energy points, coins or seconds
    float multiplyFactor = 1;
    std::string adUnitId;

    // The factor written with "###.##": 2 "2", 1.5 "1.5", 0.5 ".5".
    static std::string FactorText(float multiplyFactor);
    // factor times reward in single precision, rounded half to even.
    static int Multiplied(float multiplyFactor, int reward);

    void Start() override;
    void Show(RewardType rewardType, int rewardAmount, float factor);
    void Hide() override;
    void DoubleReward();

private:
    void Recieve();
    bool IsOpenOffer(std::uint64_t offer) const;

    std::uint64_t offer_ = 0;        // the open offer
    std::uint64_t waitingVideo_ = 0; // the offer whose video is awaited; 0: none
};

} // namespace tg
