#pragma once

#include "data/Profile.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "trainers/alphabet/Alphabet.h"
#include "trainers/alphabet/AlphabetExercise.h"
#include "trainers/alphabet/LessonStarsLogger.h"
#include "trainers/alphabet/ProgressLogger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class AlphabetAnswerList;
class AlphabetQuestion;
class AudioClip;
class ButtonAnimated;
class Progress;
class SceneObject;

// The kana trainer's screen: one exercise, a lesson (its letters three times)
// or a practice (due letters topped up from open lessons), one letter at a
// time on the card of its skill with its tiles. Each answer is recorded in the
// letter's progress; a letter not answered right comes back. At the end the
// stars are stored for a lesson and the result popup opens.
//
// A letter on screen is open until its right tile is hit (by the learner, a
// time-out or help); from then on nothing answers it again, and a pause or a
// resume leaves its tiles and countdown closed.
class AlphabetManager : public Component {
public:
    using ChallengeResult = AlphabetExercise::ChallengeResult;
    using SkillType = Profile::SkillType;
    static constexpr const char* SceneName = "Alphabet";

    // The hand-off record: written by Prepare before the scene loads, kept
    // across loads so that a reload runs the same exercise again.
    static inline std::string title = "Debug Mode";
    static inline SkillType skill = SkillType::Learn;
    static inline std::vector<std::string> letterIdList{"1_1", "1_2", "1_3"};
    static inline std::string lessonId; // "" for a practice
    static void Prepare(std::string title, SkillType skill, std::vector<std::string> letterIdList,
                        std::string lessonId);

    Event<> OnLessonStart, OnLessonComplete, OnChallengeStart, OnChallengeComplete;

    Ref<SceneObject> popupLayer;
    Ref<AlphabetQuestion> learnQuestion, listenQuestion;
    Ref<AlphabetAnswerList> learnAnswerList, listenAnswerList;
    Ref<Progress> progressController;
    std::shared_ptr<const AudioClip> wrongAnswerAudioClip;
    Ref<ButtonAnimated> helpButton;
    Template completePopupTemplate;
    Template hintPopupTemplate;

    Ref<AlphabetQuestion> question;
    Ref<AlphabetAnswerList> answerList;
    std::optional<Alphabet> courseAlphabet, nativeAlphabet;
    ProgressLogger progressLogger;
    LessonStarsLogger lessonStarsLogger;
    std::optional<AlphabetExercise> exercise;
    std::shared_ptr<const AudioClip> questionAudioClip, exampleAudioClip;
    float totalTimeSpent = 0;
    bool isLessonPaused = false;
    ChallengeResult challengeResult = ChallengeResult::Unknown;

    void QuestionTimeout();
    void QuestionPlay();
    void AnswerCorrect();
    void AnswerWrong();
    void HelpButton();
    void ChallengeStart();
    void ChallengeComplete();
    void LessonComplete();
    void PauseLesson();
    void ResumeLesson();
    void LoadPreviousScene();

    // The letter id on screen; "" before the first.
    std::string ActiveLetterId() const;
    bool IsAnswered() const { return answered_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ShowNextChallenge();
    // The clip's length in seconds, 0 for none; played after `delay` seconds.
    float PlayQuestionAudio(const std::shared_ptr<const AudioClip>& clip, float delay);
    void After(float seconds, std::function<void()> action);
    void SaveStores();
    void SetOpen(bool open);
    void LogEvent(const std::string& name, bool withId) const;

    bool answered_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

} // namespace tg
