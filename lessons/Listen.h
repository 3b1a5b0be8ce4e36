#pragma once

#include "lessons/AnswerTours.h"
#include "lessons/Lesson.h"
#include "lessons/LessonTour.h"
#include "platform/core/Event.h"

namespace tg {

// The Listen screen: the Japanese word is played as soon as the card is
// there; the learner picks its translation, and a judged card shows the
// Japanese word.
class Listen : public Lesson {
public:
    static constexpr const char* SceneName = "Listen";
    LessonTour repeatAudioTutorial;
    AnswerTours tours;
    Event<> OnCorrectAnswer, OnWrongAnswer;

    Listen();

    Profile::SkillType skill() const override { return Profile::SkillType::Listen; }
    void AnswerCorrect(bool delayed) override;
    void AnswerWrong(bool delayed) override;
    void ShowNextCard() override;
    void Start() override;
    void PrepareTutorial() override;
    void ReplayTutorial() override;

    static void Build(class Scene& scene);

protected:
    CardPlan KnownWordPlan(float progress) const override;
    Dictionary::SourceType QuestionSource() const override { return Dictionary::SourceType::Native; }
    bool AnswerWithArticle() const override { return false; }
    void OnCardAssetsReady() override;
};

} // namespace tg
