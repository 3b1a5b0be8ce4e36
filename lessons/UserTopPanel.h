#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"
#include "shell/neighbours/UserTop.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tg {

class ButtonAnimated;
class Image;
class SceneObject;
class Text;

// The small leaderboard of a lesson or exam that its start and result popups
// show: position, nick name and points of the best learners, the learner's own
// row lit and named by a translated label. While the answer is awaited the
// dots pulse; an empty answer hides the whole panel. Its header folds the rows
// away or opens them again, as the profile's one flag says for every popup.
class UserTopPanel : public Component {
public:
    using SkillType = ProfileEnums::SkillType;
    static constexpr int RequestAmount = 4;

    Ref<SceneObject> topPanel;
    Ref<ButtonAnimated> header;
    Ref<SceneObject> userTopContent;
    Ref<SceneObject> userTopExpandIcon;
    std::vector<Ref<Image>> userTopList; // one background per row
    std::vector<Ref<Text>> userTopNameList;
    std::vector<Ref<Text>> userTopScoreList;
    Ref<SceneObject> loading; // its children are the dots
    Ref<SceneObject> networkError;
    Sprite normalPanel, activePanel;
    Color normalColor = Color::Black();
    Color activeColor = Color::White();

    // Shows the panel waiting and asks for the leaderboard of (skill, id): a
    // lesson id, or minus the level of an exam. With `expire` the cached list
    // is dropped first, so the answer carries points just added. Only the
    // answer to the last request counts, and only while the panel is shown.
    void Request(SkillType skill, int id, bool expire);
    void UpdateUserTopExpandIcon(bool isShowUserTop);
    void HideUserTopElements();
    void ShowLoading();
    void ShowNetworkError();
    void ShowUserTopList(const std::vector<UserTop>& list);
    void ToggleUserTop();

    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(std::uint64_t request, const std::vector<UserTop>& list);

    std::uint64_t request_ = 0;
    std::vector<TweenHandle> dotTweens_;
    std::uint64_t headerHandle_ = 0;
};

} // namespace tg
