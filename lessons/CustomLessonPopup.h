#pragma once

#include "data/Profile.h"
#include "platform/engine/Template.h"
#include "shell/frame/SingletonPopup.h"

#include <map>
#include <string>
#include <vector>

namespace tg {

class DropDownMenu;
class Localize;
class SkillTypeColorChanger;
class Text;

// The picker of the custom review lessons of one skill: the sizes of the
// learner's five word sets (mistakes, due reviews, difficult, favourite and a
// random pick), each with a button that opens its start card, a skill choice,
// and dots where mistakes or reviews wait, in this skill or another.
class CustomLessonPopup : public SingletonPopup<CustomLessonPopup> {
public:
    using SkillType = Profile::SkillType;
    using LessonType = Profile::LessonType;
    static constexpr int StartCardWords = 24;
    static constexpr int DefaultOldWordsPerDay = 200;

    Ref<Text> mistakesCounterLabel, oldCounterLabel, difficultCounterLabel, favoriteCounterLabel, randomCounterLabel;
    Ref<ButtonAnimated> mistakesStartButton, oldStartButton, difficultStartButton, favoriteStartButton,
        randomStartButton;
    Ref<DropDownMenu> skillDropDownMenu; // values "Learn", "Listen", "Write"
    Ref<Localize> skillTitle;            // takes the "skill"
    Ref<SkillTypeColorChanger> skillColors;
    Ref<SceneObject> mistakesWordsNotification, oldWordsNotification, skillButtonNotification, learnNotification,
        listenNotification, writeNotification;
    Template startCustomPrefab;
    SkillType skill = SkillType::Learn;
    std::map<SkillType, std::string> skillTitleTrnKeyDict{{SkillType::Learn, "POPUP_SKILL_LEARN"},
                                                          {SkillType::Listen, "POPUP_SKILL_LISTEN"},
                                                          {SkillType::Write, "POPUP_SKILL_WRITE"}};

    using SingletonPopup::Show;
    void Show(SkillType skill);
    void SkillChange(const std::string& value);
    void ShowMistakesLessonPopup() { ShowStartCard(LessonType::Mistakes); }
    void ShowOldLessonPopup() { ShowStartCard(LessonType::Old); }
    void ShowDifficultLessonPopup() { ShowStartCard(LessonType::Difficult); }
    void ShowFavoriteLessonPopup() { ShowStartCard(LessonType::Favorite); }
    void ShowRandomLessonPopup() { ShowStartCard(LessonType::Random); }

    // The reviews the learner may still do today in the skill.
    static int OldWordCounter(SkillType skill);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStartCard(LessonType type);
    // Mistakes plus today's due reviews of a skill: what its dot tells.
    static std::size_t Waiting(SkillType skill);

    std::vector<std::pair<Ref<ButtonAnimated>, std::uint64_t>> wired_;
};

} // namespace tg
