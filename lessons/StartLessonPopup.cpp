/*
 * Collects a lesson's words that the learner does not ignore, fills the card from them and from
 * the saved progress, and stores the run in the static Lesson record. Show prepares everything,
 * including the scene name; StartLesson only charges, refreshes the name and loads that scene.
 * SceneOf also serves the custom and exam cards, so the three agree on which scene a skill opens.
 */
#include "lessons/StartLessonPopup.h"

#include "data/Dictionary.h"
#include "lessons/Lesson.h"
#include "lessons/LessonScore.h"
#include "lessons/ShellSeam.h"
#include "lessons/UserTopPanel.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/Localize.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/widgets/DotSlider.h"


namespace tg {

std::string StartLessonPopup::SceneOf(Profile::SkillType skill) {
    switch (skill) {
    case Profile::SkillType::Learn: return "Learn";
    case Profile::SkillType::Listen: return "Listen";
    case Profile::SkillType::Write: return "Write";
    // Callers test for the empty string and then keep the scene name they had.
    default: return "";
    }
}

// Null while no label is assigned, so callers have to test the result.
SceneObject* StartLessonPopup::GetPriceLabel() const { return priceText ? &priceText->Owner() : nullptr; }
SceneObject* StartLessonPopup::GetStartButton() const { return startButton ? &startButton->Owner() : nullptr; }

void StartLessonPopup::Awake() {
    Ref<StartLessonPopup> self(this);
    if (startButton)
        startButton->onClick.Add([self] {
            if (self) self->StartLesson();
        });
    if (dictionaryButton) {
        // The button's visibility follows whether an opener is set at this moment; it is not
        // checked again at Show.
        dictionaryButton->Owner().SetActive(static_cast<bool>(Neighbours::LessonDictionaryOfWords));
        dictionaryButton->onClick.Add([self] {
            if (self) self->ShowDictionary();
        });
    }
}

void StartLessonPopup::ShowDictionary() {
    SceneObject* layer = Owner().Parent();
    if (!layer) return;
    const auto words = Dictionary::instance().GetWordListByIdList(Dictionary::SourceType::Course, wordIdList);
    // The opener may return nothing, in which case the click has no effect.
    if (auto dictionary = Neighbours::LessonDictionaryOfWords(*layer)) dictionary.Show(skill, words);
}

void StartLessonPopup::Show(Profile::SkillType skillType, int level, int id) {
    SingletonPopup::Show();
    skill = skillType;
    const Profile& profile = Profile::instance();
    // The name and word list come from the Native source, while ShowDictionary resolves the same
    // word ids in the Course source.
    const DictionaryLesson lesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Native, id);
    const LessonProgress record = profile.GetLessonProgress(skill, id);
    // The popup is reused, so without this the words of the lesson shown before would stay in the
    // list.
    wordIdList.clear();
    // The learnt share, the three counts, the dictionary and the run all use this filtered list:
    // of 10 words with 2 ignored, they see 8.
    for (const DictionaryWord& word : lesson.word_list)
        if (!profile.IsIgnoreWord(skill, word.id)) wordIdList.push_back(word.id);
    if (title) title->text = lesson.name;
    if (grade) {
        // Goes back to zero first, so the dots do not start from the grade of the lesson shown
        // before.
        grade->SetProgress(0);
        grade->progress(LessonScore::GradeDots(record.progress));
    }
    if (priceText) priceText->text = std::to_string(Profile::LessonPrice);
    if (repeatText) repeatText->text = std::to_string(record.count);
    if (learntText)
        learntText->text = std::to_string(Format::Percent(profile.GetLessonProgressNormalized(skill, wordIdList))) + "%";
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    const WordStats stats = profile.GetWordStats(skill, wordIdList);
    if (statsTextRed) statsTextRed->text = std::to_string(stats.strugling);
    if (statsTextBlue) statsTextBlue->text = std::to_string(stats.learning);
    if (statsTextGreen) statsTextGreen->text = std::to_string(stats.mastered);
    // The record keeps its own copy: the popup refills its list at the next show.
    Lesson::lessonName = title ? title->text : lesson.name;
    Lesson::lessonType = Profile::LessonType::Lesson;
    Lesson::level = level;
    Lesson::id = id;
    Lesson::wordIdList = wordIdList;
    if (const std::string scene = SceneOf(skill); !scene.empty()) sceneName = scene;
    // Lessons ask under their plain id; exams use the negated level.
    if (userTop) userTop->Request(skill, id, false);
}

void StartLessonPopup::StartLesson() {
    Ref<StartLessonPopup> self(this);
    // If the energy is not paid, the callback returns and the card stays as it is.
    ShellSeam::removeEnergy(Profile::LessonPrice, [self](bool paid) {
        if (!paid || !self) return;
        if (self->title) Lesson::lessonName = self->title->text;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene(self->sceneName, 0);
    });
}

} // namespace tg
