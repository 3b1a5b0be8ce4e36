#pragma once

#include "data/Profile.h"
#include "shell/frame/SingletonPopup.h"

#include <string>
#include <vector>

namespace tg {

class Localize;
class Text;

// The start card of a custom review lesson: the chosen set's words, how much of
// them is learnt, their counts by mastery, the price and a tip. Showing it
// fills the lesson hand-off record; its start button charges the energy and
// loads the skill's screen. An empty set can be looked at but not started.
class StartCustomPopup : public SingletonPopup<StartCustomPopup> {
public:
    Ref<Text> title; // with a Localize switched to the set's key
    Ref<Text> priceText;
    Ref<Text> learntText;
    Ref<Text> statsTextRed, statsTextBlue, statsTextGreen;
    Ref<ButtonAnimated> wordsButton, startButton;
    Ref<ButtonAnimated> dictionaryButton; // shown while a dictionary can open
    Ref<Localize> tipMessageText;
    Profile::SkillType skill = Profile::SkillType::Learn;
    std::vector<std::string> wordIdList;
    std::string sceneName;

    using SingletonPopup::Show;
    void Show(Profile::SkillType skill, Profile::LessonType lessonType);
    void StartCustom();
    void ShowDictionary();

    // The set's words for the card, and its title key; none for a type that is
    // no custom set.
    static std::vector<std::string> WordIdList(Profile::SkillType skill, Profile::LessonType lessonType);
    static const char* TitleKey(Profile::LessonType lessonType);

    void Awake() override;
};

} // namespace tg
