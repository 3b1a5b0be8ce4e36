#pragma once

#include "data/Profile.h"
#include "platform/engine/Tween.h"
#include "shell/frame/SingletonPopup.h"

#include <cstdint>

namespace tg {

class DotSlider;
class Localize;
class Text;
class UserTopPanel;

// The result of a passed exam: it stores the result under the exam's id (the
// level, negated), adds the experience points, raises the learner to the next
// level, shows the grade and the new level's bouncing badge, and leads back
// to the level map. The points are added before the profile is saved, so a
// stop right after the save keeps them.
class ExamPassedPopup : public SingletonPopup<ExamPassedPopup> {
public:
    Ref<Text> title;
    Ref<DotSlider> grade;
    Ref<Text> expPointScore;
    Ref<SceneObject> levelObject;
    Ref<Text> levelText;
    Ref<Localize> tipMessageText;
    Ref<UserTopPanel> userTop;
    Profile::SkillType skill = Profile::SkillType::Learn;
    int level = 0;
    int progress = 0;
    std::int64_t expPoints = 10;

    ExamPassedPopup() { closeOnMembraneClick = false; }

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int level, int progress, std::int64_t expPoints);
    void Home();

    void Awake() override;
    void Start() override;

private:
    TweenHandle badge_;
};

} // namespace tg
