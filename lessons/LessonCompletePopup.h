#pragma once

#include "data/Profile.h"
#include "shell/frame/SingletonPopup.h"

#include <cstdint>

namespace tg {

class DotSlider;
class Localize;
class Text;
class UserTopPanel;

// The result of a regular lesson: grade dots, time, experience points and the
// coin reward, with a tip. Opening it adds the points and stores the result;
// the coins are paid when the learner leaves for the level map, home, into the
// same lesson again or into the next one. A video may double the reward first.
// The first exit makes every exit inert, so that the reward is paid once.
class LessonCompletePopup : public SingletonPopup<LessonCompletePopup> {
public:
    Ref<Text> title;
    Ref<DotSlider> grade;
    Ref<Text> timeScore;
    Ref<Text> expPointScore;
    Ref<Text> rewardScore;
    Ref<SceneObject> multiplyPanel;
    Ref<Localize> multiplyText;
    Ref<ButtonAnimated> doubleButton;
    Ref<ButtonAnimated> homeButton, repeatButton, nextButton;
    Ref<Localize> tipMessageText;
    Ref<UserTopPanel> userTop;
    Profile::SkillType skill = Profile::SkillType::Learn;
    int level = 0;
    int id = 0;
    int progress = 0;
    int time = 0;
    int reward = 0;
    std::int64_t expPoints = 0;
    float multiplyFactor = 2;

    LessonCompletePopup() { closeOnMembraneClick = false; }

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int level, int id, int progress, int time, std::int64_t expPoints, int reward);
    void Home() { Leave(homeButton, 0); }
    void RepeatLesson() { Leave(repeatButton, id); }
    void NextLesson();
    void DoubleReward();
    void PrepareRewardedAdToDouble(int newReward, float factor);

    void Awake() override;
    void Start() override;

private:
    void StoreResult();
    void CountSteps(int timeAsPassed);
    void CountLearnStreak();
    // Pays, then loads the level map with the lesson to open there (0: none).
    void Leave(const Ref<ButtonAnimated>& button, int autoStartLesson);

    bool leaving_ = false;
    bool waitingVideo_ = false;
    TweenHandle rewardTween_;
};

} // namespace tg
