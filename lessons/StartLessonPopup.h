#pragma once

#include "data/Profile.h"
#include "shell/frame/SingletonPopup.h"

#include <string>
#include <vector>

namespace tg {

class DotSlider;
class Localize;
class Text;
class UserTopPanel;

// The start card of one lesson in one skill: its grade, how often it was done,
// how much of it is learnt, its words by mastery, the price, a tip and the
// lesson's leaderboard. Showing it fills the lesson hand-off record; its start
// button charges the energy and loads the skill's screen.
class StartLessonPopup : public SingletonPopup<StartLessonPopup> {
public:
    Ref<Text> title;
    Ref<DotSlider> grade;
    Ref<SceneObject> pricePanel;
    Ref<Text> priceText;
    Ref<Text> repeatText;
    Ref<Text> learntText;
    Ref<Text> statsTextRed, statsTextBlue, statsTextGreen;
    Ref<ButtonAnimated> startButton;
    Ref<ButtonAnimated> dictionaryButton; // shown while a dictionary can open
    Ref<UserTopPanel> userTop;
    Ref<Localize> tipMessageText;
    Profile::SkillType skill = Profile::SkillType::Learn;
    std::vector<std::string> wordIdList;
    std::string sceneName;

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, int level, int id);
    void StartLesson();
    void ShowDictionary();

    SceneObject* GetPricePanel() const { return pricePanel.Get(); }
    SceneObject* GetPriceLabel() const;
    SceneObject* GetStartButton() const;

    // "Learn", "Listen", "Write"; "" for any other skill.
    static std::string SceneOf(Profile::SkillType skill);

    void Awake() override;
};

} // namespace tg
