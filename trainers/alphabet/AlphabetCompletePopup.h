#pragma once

#include "data/Profile.h"
#include "platform/engine/Template.h"
#include "shell/frame/SingletonPopup.h"

#include <cstdint>

namespace tg {

class AlphabetLessonPopup;
class DotSlider;
class Localize;
class Text;

// The result of a kana exercise: its stars and time, with a tip, and the ways
// on: home (the level map, which opens the lesson list of the skill), the
// lesson list at once, or the same exercise again.
class AlphabetCompletePopup : public SingletonPopup<AlphabetCompletePopup> {
public:
    Ref<DotSlider> grade;
    Ref<Text> timeScoreLabel;
    Ref<ButtonAnimated> homeButton, lessonsButton, repeatButton;
    Template alphabetLessonPopup; // the lesson list's template
    Ref<Localize> tipMessageLabel;
    Profile::SkillType skill = Profile::SkillType::Learn;

    AlphabetCompletePopup() { closeOnMembraneClick = false; }

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int starsCount, float seconds);
    void Home();
    void Lessons();
    void Repeat();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t lessonsHideHandle_ = 0;
    Ref<AlphabetLessonPopup> lessonsPopup_;
};

} // namespace tg
