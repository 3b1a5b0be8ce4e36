#pragma once

#include "data/Profile.h"
#include "platform/engine/Template.h"
#include "shell/frame/SingletonPopup.h"

namespace tg {

class DotSlider;
class Localize;
class Text;

// The result of a custom review lesson: grade dots, time and a tip. It stores
// and pays nothing; it leads back to the level map with the picker open, or
// into the same set again.
class CustomCompletePopup : public SingletonPopup<CustomCompletePopup> {
public:
    Ref<Text> title;
    Ref<DotSlider> grade;
    Ref<Text> timeScore;
    Ref<Localize> tipMessageText;
    Ref<ButtonAnimated> homeButton, repeatButton;
    Template startCustomPrefab;
    Profile::SkillType skill = Profile::SkillType::Learn;
    int time = 0;
    Profile::LessonType lessonType = Profile::LessonType::Mistakes;

    CustomCompletePopup() { closeOnMembraneClick = false; }

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int percent, int seconds, Profile::LessonType lessonType);
    void Home();
    void Repeat();

    void Awake() override;
    void Start() override;
};

} // namespace tg
