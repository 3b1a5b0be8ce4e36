#pragma once

#include "data/Profile.h"
#include "platform/engine/Template.h"
#include "shell/frame/SingletonPopup.h"
#include "trainers/alphabet/Alphabet.h"
#include "trainers/alphabet/LessonStarsLogger.h"
#include "trainers/alphabet/ProgressLogger.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class AlphabetLessonButton;
class DropDownMenu;
class Localize;
class SkillTypeColorChanger;

// The kana lessons of one skill (Learn or Listen) with their progress, stars
// and locks. A lesson opens once the one before it is half learned, and stays
// open. It starts a lesson or a practice in the trainer, shows instructions,
// and marks with dots where practice is advisable. The unlock flags reach the
// profile before anything leaves the list (a lesson, a practice, another
// skill), on hide and on focus loss.
class AlphabetLessonPopup : public SingletonPopup<AlphabetLessonPopup> {
public:
    using SkillType = Profile::SkillType;
    static constexpr int SuggestPracticeForLetterCount = 3;
    static constexpr int LettersPerPractice = 24;

    Template rowTemplate;
    Ref<SceneObject> lessonListContainer;
    Ref<ButtonAnimated> instructionButton, practiceButton;
    Ref<SceneObject> lessonListPanel, instructionPanel;
    Ref<DropDownMenu> skillDropDownMenu;
    Ref<Localize> skillTitle; // parameter "skill"
    Ref<SkillTypeColorChanger> colorChanger;
    Ref<SceneObject> practiceNotification, skillButtonNotification, learnNotification, listenNotification;

    SkillType skill = SkillType::Learn;
    std::map<SkillType, std::string> skillTitleTrnKeyDict;
    std::optional<Alphabet> courseAlphabet, nativeAlphabet;
    ProgressLogger progressLogger;
    LessonStarsLogger lessonStarsLogger;
    std::vector<Ref<AlphabetLessonButton>> lessonButtonList;

    AlphabetLessonPopup();

    using SingletonPopup::Show;
    void Show(SkillType skill);
    // Closing while the instructions show brings the list back instead.
    void Hide() override;
    void ShowLessonList();
    void ShowInstruction();
    void LessonButtonClick(AlphabetLessonButton& row);
    void StartPractice();
    void SkillChange(const std::string& text);
    void PopupOnHide();
    void UpdateLettersToPractice();
    float GetCumulativeProgress(const std::vector<std::string>& letterIds);

    // The letters of a practice: the due ones, topped up to LettersPerPractice
    // from shuffled passes over the pool; an empty pool adds nothing.
    static std::vector<std::string> PracticeList(std::vector<std::string> due, std::vector<std::string> pool);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void SaveStores();
    void ClearRows();

    std::vector<std::function<void()>> unsubscribe_;
};

} // namespace tg
