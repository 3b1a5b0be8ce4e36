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

// The start card of a level's exam: its grade and attempts, the price, a tip
// and the exam's leaderboard. Showing it draws the exam's words from the level,
// the one before and the older ones and fills the lesson hand-off record; its
// start button charges the coins and loads the skill's screen.
class StartExamPopup : public SingletonPopup<StartExamPopup> {
public:
    static constexpr int CurrentWordsPerExam = 12;
    static constexpr int PreviousWordsPerExam = 12;
    static constexpr int OldWordsPerExam = 8;
    static constexpr int WordsPerExam = 32;

    Ref<Text> title; // with a Localize that takes the "level"
    Ref<DotSlider> grade;
    Ref<SceneObject> pricePanel;
    Ref<Text> priceText;
    Ref<Text> repeatText;
    Ref<ButtonAnimated> startButton;
    Ref<UserTopPanel> userTop;
    Ref<Localize> tipMessageText;
    std::string sceneName;

    using SingletonPopup::Show;
    // id is 0 from the level map.
    void Show(Profile::SkillType skill, int level, int id);
    void StartExam();

    SceneObject* GetPricePanel() const { return pricePanel.Get(); }
    SceneObject* GetPriceLabel() const;
    SceneObject* GetStartButton() const;

    // Up to 8 shuffled words of the levels below the previous one, then up to
    // 12 of the previous level, then the level's own up to 32 in all; the
    // learner's ignored words never count.
    static std::vector<std::string> ExamWordIdList(Profile::SkillType skill, int level);

    void Awake() override;
};

} // namespace tg
