/*
 * Runs the trainer scene for one lesson or practice, from the title, skill and letters left by
 * Prepare. Awake picks the card and tiles of the skill and connects the events; Start loads the
 * stores, builds the exercise and shows the first letter. From then on each letter goes round a
 * loop: ShowNextChallenge, the player's input, AnswerCorrect, ChallengeComplete and, after a
 * pause, ShowNextChallenge again, until the exercise has nothing left and LessonComplete stores
 * the result. challengeResult holds the first outcome of the letter on screen, and answered_ shuts
 * out further input once the right tile has been found.
 */
#include "trainers/alphabet/AlphabetManager.h"

#include "lessons/Progress.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "shell/assets/ContentNames.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/alphabet/AlphabetAnswerList.h"
#include "trainers/alphabet/AlphabetCompletePopup.h"
#include "trainers/alphabet/AlphabetQuestion.h"
#include "trainers/alphabet/LetterDistractors.h"

#include <algorithm>
#include <climits>

namespace tg {
namespace {

// Silence between the letter's clip and its example, also counted when AnswerCorrect works out how
// long to wait.
constexpr float kClipGap = 0.2f;
constexpr float kNextLetterPause = 0.5f;
constexpr int kMaxDistractors = 5;
// Levels 0 to 2 show and speak an example word; from level 3 on the letter stands alone.
constexpr int kLastLevelWithExample = 2;

// Splits at commas and keeps spaces and empty pieces. There is at least one element, as an empty
// text gives one empty word, so the caller can always pick one.
std::vector<std::string> SplitExamples(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        words.push_back(text.substr(start, comma - start));
    words.push_back(text.substr(start));
    return words;
}

// Both parameters are taken by value, so they live in the coroutine until the wait is over; a
// reference could outlast the caller's object.
Task Delayed(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace

// Sets static state that outlives the change of scene. It has to be called before the scene loads,
// since Awake already reads skill.
void AlphabetManager::Prepare(std::string newTitle, SkillType newSkill, std::vector<std::string> newLetterIdList,
                              std::string newLessonId) {
    title = std::move(newTitle);
    skill = newSkill;
    letterIdList = std::move(newLetterIdList);
    lessonId = std::move(newLessonId);
}

void AlphabetManager::Awake() {
    const bool listen = skill == SkillType::Listen;
    question = listen ? listenQuestion : learnQuestion;
    answerList = listen ? listenAnswerList : learnAnswerList;
    for (const auto& [card, tiles, mine] : {std::tuple{learnQuestion, learnAnswerList, !listen},
                                            std::tuple{listenQuestion, listenAnswerList, listen}}) {
        if (card) card->Owner().SetActive(mine);
        if (tiles) tiles->Owner().SetActive(mine);
    }
    Ref<AlphabetManager> self(this);
    // Wraps a handler so that it does nothing once the manager is gone.
    const auto bind = [self](void (AlphabetManager::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };
    // The event's owner may be gone first when the scene ends.
    const auto subscribe = [this](Component& owner, Event<>& event, std::function<void()> listener) {
        const Event<>::Handle handle = event.Add(std::move(listener));
        unsubscribe_.push_back([guard = Ref<Component>(&owner), &event, handle] {
            if (guard) event.Remove(handle);
        });
    };
    if (question) {
        subscribe(*question, question->OnTimeout, bind(&AlphabetManager::QuestionTimeout));
        subscribe(*question, question->OnPlay, bind(&AlphabetManager::QuestionPlay));
    }
    if (answerList) {
        subscribe(*answerList, answerList->OnCorrect, bind(&AlphabetManager::AnswerCorrect));
        subscribe(*answerList, answerList->OnWrong, bind(&AlphabetManager::AnswerWrong));
    }
    if (helpButton) subscribe(*helpButton, helpButton->onClick, bind(&AlphabetManager::HelpButton));
    // These have to be connected in Awake, because Start already raises OnChallengeStart, or
    // OnLessonComplete when there are no letters, through ShowNextChallenge.
    OnLessonComplete.Add(bind(&AlphabetManager::LessonComplete));
    OnChallengeStart.Add(bind(&AlphabetManager::ChallengeStart));
    OnChallengeComplete.Add(bind(&AlphabetManager::ChallengeComplete));
}

void AlphabetManager::Start() {
    // An empty lesson id means a practice, here and in LessonComplete.
    LogEvent(lessonId.empty() ? "{0}_alphabet_practice_start" : "{0}_alphabet_lesson_start", !lessonId.empty());
    Profile& profile = Profile::instance();
    profile.LoadAlphabetProgress(skill, progressLogger);
    profile.LoadAlphabetLessonStars(skill, lessonStarsLogger);

    Ref<AlphabetManager> self(this);
    if (UserMenu* bar = UserMenu::instance.Get()) {
        bar->SetTitle(title);
        // Clears the bar's other listeners so that its back button does nothing but leave the
        // trainer. OnDestroy clears the list again.
        bar->OnBackButtonClick.RemoveAll();
        bar->OnBackButtonClick.Add([self] {
            if (self) self->LoadPreviousScene();
        });
    }
    if (SideMenu* menu = SideMenu::instance.Get()) {
        Ref<SideMenu> side(menu);
        const auto pause = menu->OnGamePause.Add([self] {
            if (self) self->PauseLesson();
        });
        const auto resume = menu->OnGameResume.Add([self] {
            if (self) self->ResumeLesson();
        });
        unsubscribe_.push_back([side, pause, resume] {
            if (!side) return;
            side->OnGamePause.Remove(pause);
            side->OnGameResume.Remove(resume);
        });
    }
    // Two entries share the back button: a single tap shows the hint to tap twice, and a double
    // tap leaves.
    BackButtonManager& back = BackButtonManager::instance();
    back.Add({"HintPopup",
              [self] {
                  if (!self || !self->hintPopupTemplate) return;
                  SceneObject* layer = self->popupLayer ? self->popupLayer.Get() : &self->Owner();
                  HintPopup::CreateInstance(self->hintPopupTemplate, *layer)
                      .Show(LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
              },
              BackButtonManager::TapType::Single, INT_MAX});
    back.Add({"back",
              [self] {
                  if (self) self->LoadPreviousScene();
              },
              BackButtonManager::TapType::Double, 1});

    courseAlphabet.emplace(profile.course);
    nativeAlphabet.emplace(profile.language);
    // A letter that one file lacks cannot be shown; it leaves the exercise
    // rather than come back for ever.
    std::erase_if(letterIdList, [this](const std::string& id) {
        return !courseAlphabet->GetLetterById(id) || !nativeAlphabet->GetLetterById(id);
    });
    // The exercise deals in indexes into letterIdList, so the list needs its final length and
    // order before exercise is built and must not change afterwards.
    AlphabetExercise::SmartShuffle(letterIdList);
    exercise.emplace(letterIdList.size());
    if (progressController) {
        std::vector<std::string> names;
        // The position serves as the name, because the same letter id can stand in the list
        // several times.
        for (std::size_t i = 0; i < letterIdList.size(); ++i) names.push_back(std::to_string(i));
        progressController->SetWordIdList(names);
    }
    totalTimeSpent = 0;
    ShowNextChallenge();
    OnLessonStart.Invoke();
}

void AlphabetManager::OnDestroy() {
    for (const auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
    if (UserMenu* bar = UserMenu::instance.Get()) bar->OnBackButtonClick.RemoveAll();
    SaveStores();
}

void AlphabetManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveStores();
}

void AlphabetManager::SaveStores() {
    Profile& profile = Profile::instance();
    profile.SaveAlphabetProgress(skill, progressLogger);
    profile.SaveAlphabetLessonStars(skill, lessonStarsLogger);
}

// Gives an empty id until the first letter has been drawn, while the active index is still -1.
std::string AlphabetManager::ActiveLetterId() const {
    if (!exercise || exercise->activeChallengeLetterIndex() < 0) return "";
    return letterIdList[static_cast<std::size_t>(exercise->activeChallengeLetterIndex())];
}

void AlphabetManager::ShowNextChallenge() {
    const std::optional<int> position = exercise ? exercise->Next() : std::nullopt;
    if (!position) {
        OnLessonComplete.Invoke();
        return;
    }
    const std::string& id = letterIdList[static_cast<std::size_t>(*position)];
    // Both lookups are dereferenced unchecked. This relies on Start having removed the ids that
    // either alphabet lacks.
    const Alphabet::Letter& course = *courseAlphabet->GetLetterById(id);
    const Alphabet::Letter& native = *nativeAlphabet->GetLetterById(id);
    const std::string speaker = ProfileEnums::SpeakerName(Profile::instance().GetSpeaker());
    const std::vector<std::string> examples = SplitExamples(course.example);
    const std::string& word = examples[static_cast<std::size_t>(Random::Range(0, static_cast<int>(examples.size())))];
    // The level sets the difficulty of the whole challenge: the example, the number of wrong
    // tiles, the timeout and whether it is a preview.
    const int level = progressLogger.GetProgressOrDefault(id).level;

    questionAudioClip = AudioManager::LoadClip(ContentNames::AlphabetClip(speaker, course.frame));
    std::string exampleText;
    // Cleared first, or a letter above the example levels would play the example of the letter
    // before it.
    exampleAudioClip = nullptr;
    if (level <= kLastLevelWithExample) {
        exampleAudioClip = AudioManager::LoadClip(ContentNames::AlphabetClip(speaker, Alphabet::WordToAudioFileName(word)));
        exampleText = "(" + word + ")";
    }
    std::vector<AlphabetAnswerList::Answer> wrong;
    // Level 0 asks for no wrong tiles, level 3 for three and level 7 for five. A distractor that
    // the course alphabet lacks is dropped, so there may be fewer.
    for (const Alphabet::Letter& distractor :
         LetterDistractors::GetRandomLetterList(*nativeAlphabet, id, std::min(level, kMaxDistractors)))
        if (const Alphabet::Letter* kana = courseAlphabet->GetLetterById(distractor.id))
            wrong.push_back({kana->name, distractor.name});

    answered_ = false;
    if (question)
        question->Show(course.name, exampleText, static_cast<float>(AlphabetExercise::LevelToTimeout(level)), {});
    if (answerList) {
        answerList->Show(std::move(wrong), {course.name, native.name});
        answerList->interractable(true);
    }
    if (helpButton) helpButton->interactable(true);
    if (progressController) progressController->SetActive(std::to_string(*position));
    // The input handlers replace Unknown only, so a letter at level 0 stays a Preview whatever is
    // tapped and is not graded.
    challengeResult = level == 0 ? ChallengeResult::Preview : ChallengeResult::Unknown;
    if (question && !Profile::instance().effects.questionWithTimer) question->HideTimer();
    // The pause between letters can run out while the lesson is paused. The new question and the
    // tiles enabled above must then be stopped again.
    if (isLessonPaused) PauseLesson();
    OnChallengeStart.Invoke();
}

// Returns the clip's length without the delay, or 0 when there is no clip, so that callers can
// chain clips and add up waits. The lambda holds its own shared pointer, so a delayed clip still
// plays after the member has been reset.
float AlphabetManager::PlayQuestionAudio(const std::shared_ptr<const AudioClip>& clip, float delay) {
    if (!clip) return 0;
    const auto play = [clip] {
        if (AudioManager::instance) AudioManager::instance->PlayVoiceClip(clip, false);
    };
    if (delay > 0) After(delay, play);
    else play();
    return static_cast<float>(clip->LengthSeconds());
}

void AlphabetManager::After(float seconds, std::function<void()> action) {
    StartTask(Delayed(seconds, std::move(action)));
}

// The example follows the letter: after a letter clip of 0.6 it starts at 0.8.
void AlphabetManager::QuestionPlay() {
    const float length = PlayQuestionAudio(questionAudioClip, 0);
    PlayQuestionAudio(exampleAudioClip, length + kClipGap);
}

// Listen plays the sound as the question; Learn holds it back until AnswerCorrect, where it
// confirms the answer.
void AlphabetManager::ChallengeStart() {
    if (skill == SkillType::Listen) QuestionPlay();
}

// A wrong tile fixes the result but does not end the letter, which stays open until the right tile
// is reported.
void AlphabetManager::AnswerWrong() {
    if (answered_) return;
    if (challengeResult == ChallengeResult::Unknown) challengeResult = ChallengeResult::Wrong;
    if (AudioManager::instance && wrongAnswerAudioClip) AudioManager::instance->PlaySoundClip(wrongAnswerAudioClip);
}

// Running out of time shows the answer but does not complete the challenge. That still happens
// through AnswerCorrect, which then keeps the Timeout result.
void AlphabetManager::QuestionTimeout() {
    if (answered_) return;
    if (challengeResult == ChallengeResult::Unknown) challengeResult = ChallengeResult::Timeout;
    if (answerList) answerList->ShowCorrectAnswer();
}

void AlphabetManager::HelpButton() {
    if (answered_ || isLessonPaused) return;
    if (challengeResult == ChallengeResult::Unknown) challengeResult = ChallengeResult::Help;
    if (answerList) answerList->ShowCorrectAnswer();
}

void AlphabetManager::AnswerCorrect() {
    if (answered_) return;
    // Set before anything else so that a second tap, a timeout or a request for help can no longer
    // alter this letter.
    answered_ = true;
    if (challengeResult == ChallengeResult::Unknown) challengeResult = ChallengeResult::Correct;
    if (question) {
        question->PauseTimer();
        totalTimeSpent += question->TimeSpent();
    }
    SetOpen(false);
    float wait = 0;
    if (skill == SkillType::Learn) {
        const float length = PlayQuestionAudio(questionAudioClip, 0);
        // Waits for both clips and the gap: 0.6 and 1.0 give 1.8. Without an example the gap still
        // counts, giving 0.8. In Listen the wait stays 0, as nothing is played here.
        wait = length + kClipGap + PlayQuestionAudio(exampleAudioClip, length + kClipGap);
    }
    if (progressController) {
        const std::string name = std::to_string(exercise->activeChallengeLetterIndex());
        switch (challengeResult) {
        case ChallengeResult::Correct: progressController->SetCorrect(name); break;
        case ChallengeResult::Wrong: progressController->SetWrong(name); break;
        // Timeout, Help and Preview are marked neither right nor wrong, in line with the exercise,
        // which does not grade them.
        default: progressController->RestoreActive(name); break;
        }
    }
    Ref<AlphabetManager> self(this);
    After(std::max(wait, 0.0f), [self] {
        if (self) self->OnChallengeComplete.Invoke();
    });
}

// Plays the closing animation, hands the result to the exercise and schedules the next letter. A
// preview has no animation, so only the fixed pause follows it.
void AlphabetManager::ChallengeComplete() {
    float animation = 0;
    if (question) {
        switch (challengeResult) {
        case ChallengeResult::Correct: animation = question->CorrectAnimation({}); break;
        case ChallengeResult::Preview: break;
        default: animation = question->WrongAnimation({}); break;
        }
    }
    // Must happen before ShowNextChallenge runs: Next chooses from the queues that Complete
    // updates, and it moves the active index that ActiveLetterId reads.
    exercise->Complete(challengeResult, ActiveLetterId(), progressLogger);
    questionAudioClip = nullptr;
    Ref<AlphabetManager> self(this);
    After(std::max(animation, 0.0f) + kNextLetterPause, [self] {
        if (self) self->ShowNextChallenge();
    });
}

// Shows the result and stores it. Stars and the repeat count belong to a lesson, so a practice
// saves no more than its letters' progress on top of the stars already loaded.
void AlphabetManager::LessonComplete() {
    LogEvent(lessonId.empty() ? "{0}_alphabet_practice_complete" : "{0}_alphabet_lesson_complete", !lessonId.empty());
    const int stars = exercise ? exercise->Stars() : 0;
    if (completePopupTemplate) {
        SceneObject* layer = popupLayer ? popupLayer.Get() : &Owner();
        AlphabetCompletePopup::CreateInstance(completePopupTemplate, *layer).Show(skill, stars, totalTimeSpent);
    }
    if (!lessonId.empty()) {
        lessonStarsLogger.SetStarsCount(lessonId, stars);
        lessonStarsLogger.IncRepeatCount(lessonId, 1);
    }
    SaveStores();
}

void AlphabetManager::SetOpen(bool open) {
    if (answerList) answerList->interractable(open);
    if (helpButton) helpButton->interactable(open);
}

// Also called by ShowNextChallenge when a letter comes up during a pause, so it has to bear being
// run twice.
void AlphabetManager::PauseLesson() {
    isLessonPaused = true;
    if (question) question->PauseTimer();
    SetOpen(false);
}

// The flag is cleared even when the letter is already answered; otherwise the next one would come
// up paused.
void AlphabetManager::ResumeLesson() {
    isLessonPaused = false;
    // An answered letter stays closed until the next one comes up.
    if (answered_) return;
    if (question) question->ResumeTimer();
    SetOpen(true);
}

// Tells the level map which skill to open the alphabet for, and does so before loading because the
// scene is replaced. The stores are saved in OnDestroy.
void AlphabetManager::LoadPreviousScene() {
    LevelMap::skill = skill;
    LevelMap::autoOpenAlphabet = true;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(LevelMap::SceneName, 0);
}

// The name is a format string whose {0} becomes the skill's name. Nothing is logged until the
// analytics app is ready, and the lesson id is attached only on request, as a practice has none.
void AlphabetManager::LogEvent(const std::string& name, bool withId) const {
    using namespace UniversalAnalytics;
    if (!UniversalFirebaseApp::instance().isReady()) return;
    std::vector<Parameter> parameters;
    if (withId) parameters.emplace_back("id", lessonId);
    UniversalFirebaseAnalytics::instance().LogEvent(Format::Str(name, ProfileEnums::SkillName(skill)), parameters);
}

} // namespace tg
