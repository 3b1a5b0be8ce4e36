/*
 * Builds the word list of a review set, draws the card from it and copies it into the static
 * Lesson record before a scene is loaded. Show has to run before StartCustom: the charge callback
 * takes the words from Lesson and the scene name from what Show stored. Awake wires the buttons to
 * StartCustom and ShowDictionary, which work on whatever the last Show left behind.
 */
#include "lessons/StartCustomPopup.h"

#include "data/Dictionary.h"
#include "lessons/CustomLessonPopup.h"
#include "lessons/Lesson.h"
#include "lessons/ShellSeam.h"
#include "lessons/StartLessonPopup.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/Localize.h"
#include "shell/neighbours/Neighbours.h"

namespace tg {
namespace {

using LessonType = Profile::LessonType;
constexpr int Words = CustomLessonPopup::StartCardWords;

} // namespace

std::vector<std::string> StartCustomPopup::WordIdList(Profile::SkillType skill, LessonType lessonType) {
    const Profile& profile = Profile::instance();
    switch (lessonType) {
    case LessonType::Mistakes: return profile.GetMistakesWordIdList(skill, Words);
    case LessonType::Difficult: return profile.GetDifficultWordIdList(skill, Words);
    case LessonType::Favorite: return profile.GetFavoriteWordIdList(skill, Words);
    case LessonType::Random: return profile.GetRandomWordIdList(skill, Words);
    case LessonType::Old: {
        // Once today's reviews are done, a card of due words is still offered.
        const int remaining = CustomLessonPopup::OldWordCounter(skill);
        // With 7 reviews left the request is for 7 words; with 0 left it is for Words, the same
        // limit as the other sets.
        return profile.GetOldWordIdList(skill, remaining != 0 ? remaining : Words);
    }
    // An empty list makes Show disable the start and words buttons.
    default: return {};
    }
}

const char* StartCustomPopup::TitleKey(LessonType lessonType) {
    switch (lessonType) {
    case LessonType::Mistakes: return "POPUP_CUSTOM_MISTAKES";
    case LessonType::Old: return "POPUP_CUSTOM_OLD";
    case LessonType::Difficult: return "POPUP_CUSTOM_DIFFICULT";
    case LessonType::Favorite: return "POPUP_CUSTOM_FAVORITE";
    case LessonType::Random: return "POPUP_CUSTOM_RANDOM";
    // Null makes Show leave the title's current key alone.
    default: return nullptr;
    }
}

void StartCustomPopup::Awake() {
    // The click handlers hold a Ref and test it, so a click that finds the popup gone does
    // nothing.
    Ref<StartCustomPopup> self(this);
    if (startButton)
        startButton->onClick.Add([self] {
            if (self) self->StartCustom();
        });
    if (dictionaryButton) {
        // Decided once, here: an opener set after Awake does not bring the button back.
        dictionaryButton->Owner().SetActive(static_cast<bool>(Neighbours::LessonDictionaryOfWords));
        dictionaryButton->onClick.Add([self] {
            if (self) self->ShowDictionary();
        });
    }
}

void StartCustomPopup::ShowDictionary() {
    // The dictionary is opened on the card's parent, next to the card and not inside it. A popup
    // without a parent opens nothing.
    SceneObject* layer = Owner().Parent();
    if (!layer) return;
    const auto words = Dictionary::instance().GetWordListByIdList(Dictionary::SourceType::Course, wordIdList);
    if (auto dictionary = Neighbours::LessonDictionaryOfWords(*layer)) dictionary.Show(skill, words);
}

void StartCustomPopup::Show(Profile::SkillType skillType, LessonType lessonType) {
    SingletonPopup::Show();
    skill = skillType;
    wordIdList = WordIdList(skill, lessonType);
    if (const char* key = TitleKey(lessonType); key && title)
        if (Localize* localize = title->Owner().GetComponent<Localize>()) localize->QuickConnect(key);
    const Profile& profile = Profile::instance();
    if (priceText) priceText->text = std::to_string(Profile::CustomPrice);
    // An empty set shows 100% without asking the profile for the progress of no words.
    if (learntText)
        learntText->text =
            std::to_string(wordIdList.empty() ? 100 : Format::Percent(profile.GetLessonProgressNormalized(skill, wordIdList))) +
            "%";
    const WordStats stats = profile.GetWordStats(skill, wordIdList);
    if (statsTextRed) statsTextRed->text = std::to_string(stats.strugling);
    if (statsTextBlue) statsTextBlue->text = std::to_string(stats.learning);
    if (statsTextGreen) statsTextGreen->text = std::to_string(stats.mastered);
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    Lesson::lessonName = title ? title->text : "";
    // A custom set belongs to no level or lesson, so both are zeroed; otherwise the values of an
    // earlier lesson or exam card would stay in the shared record.
    Lesson::level = 0;
    Lesson::id = 0;
    Lesson::lessonType = lessonType;
    // The record keeps its own copy: the card refills its list at the next show.
    Lesson::wordIdList = wordIdList;
    // A skill without a scene gives an empty name, and sceneName then keeps its earlier value.
    if (const std::string scene = StartLessonPopup::SceneOf(skill); !scene.empty()) sceneName = scene;
    // Set in both directions at each show, because the same popup may have shown an empty set
    // before.
    if (startButton) startButton->interactable(!wordIdList.empty());
    if (wordsButton) wordsButton->interactable(!wordIdList.empty());
}

void StartCustomPopup::StartCustom() {
    Ref<StartCustomPopup> self(this);
    // The start continues only in the callback: with paid false no history changes and no scene is
    // loaded.
    ShellSeam::removeEnergy(Profile::CustomPrice, [self](bool paid) {
        if (!paid || !self) return;
        Profile& profile = Profile::instance();
        // One word already in a history is enough to reset that history. Both histories are
        // checked whatever type of set is started.
        for (const std::string& id : Lesson::wordIdList) {
            if (profile.IsFavoriteWordInHistory(id)) profile.ResetFavoriteWordsHistory();
            if (profile.IsRandomWordInHistory(id)) profile.ResetRandomWordsHistory();
        }
        // Read again at the start, so a title text changed since Show is the one handed on.
        if (self->title) Lesson::lessonName = self->title->text;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene(self->sceneName, 0);
    });
}

} // namespace tg
