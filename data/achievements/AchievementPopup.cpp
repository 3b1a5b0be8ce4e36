#include "data/achievements/AchievementPopup.h"

#include "platform/engine/Sequence.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Text.h"
#include "shell/frame/PopupSettings.h"
#include "shell/localization/Localize.h"

#include <exception>
#include <string>

namespace tg::AchievementSystem {

AchievementPopup* AchievementPopup::CreateInstance(const Template& popupTemplate, SceneObject* parent) {
    if (instance) return instance.Get();
    if (!parent) {
        try {
            parent = &PopupSettings::FindPopupLayer("AchievementPopup:CreateInstance()");
        } catch (const std::exception&) {
            return nullptr; // logged by the search; the completion stands without a banner
        }
    }
    SceneObject& root = Instantiate(popupTemplate, *parent);
    instance = root.GetComponent<AchievementPopup>();
    return instance.Get();
}

void AchievementPopup::Awake() {
    RectTransform& rect = Transform();
    showPosition = rect.anchoredPosition;
    // The template anchors the banner to its layer's top edge: this puts the
    // banner's lower edge on it.
    hidePosition = {showPosition.x, rect.Size().y * rect.pivot.y};
    rect.anchoredPosition = hidePosition;
    Owner().SetActive(false);
    achievementDataList.clear();
}

void AchievementPopup::Show(const Achievement& achievement) {
    if (isAnimating) {
        achievementDataList.push_back(achievement);
        StartTask(ShowWhenIdle());
        return;
    }
    isAnimating = true;
    if (iconImage) iconImage->text = achievement.icon;
    const std::string count = std::to_string(achievement.stepCount);
    for (const auto& [label, key] : {std::pair{nameLabel, &achievement.name}, {descriptionLabel, &achievement.description}}) {
        if (!label) continue;
        label->QuickConnect(*key);
        label->SetStringParameter("count", count);
    }
    Transform().anchoredPosition = hidePosition;
    Owner().SetActive(true);
    Ref<AchievementPopup> self(this);
    Sequence::Create(&Owner())
        ->Append(Move(showPosition, animationTime / 2, Ease::OutQuad))
        ->AppendInterval(displayTime)
        ->Append(Move(hidePosition, animationTime / 2, Ease::InQuad))
        ->OnComplete([self] {
            if (self) self->isAnimating = false;
        });
}

Task AchievementPopup::ShowWhenIdle() {
    co_await Wait::Until([this] { return !isAnimating; });
    if (achievementDataList.empty()) co_return;
    const Achievement next = achievementDataList.front();
    achievementDataList.pop_front();
    Show(next);
}

TweenHandle AchievementPopup::Move(Vector2 to, float duration, Ease ease) {
    return TransformTween::AnchoredMove(Owner(), to, duration)->SetEase(ease);
}

} // namespace tg::AchievementSystem
