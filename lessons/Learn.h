#pragma once

#include "lessons/AnswerTours.h"
#include "lessons/Lesson.h"
#include "lessons/LessonTour.h"
#include "platform/core/Event.h"

namespace tg {

class TutorialStep;

// The Learn screen: the native word and its picture; the learner picks the
// Japanese word among the answer cards and hears it after each answer.
class Learn : public Lesson {
public:
    static constexpr const char* SceneName = "Learn";
    Event<> OnCorrectAnswer, OnWrongAnswer;
    LessonTour lessonTutorial;
    LessonTour disableImageTutorial;
    AnswerTours tours;

    Learn();

    Profile::SkillType skill() const override { return Profile::SkillType::Learn; }
    void AnswerCorrect(bool delayed) override;
    void AnswerWrong(bool delayed) override;
    void AnswerTimeout(bool delayed) override;
    void AnswerHelp(bool delayed) override;
    void ShowNextCard() override;
    // Prepares the pending tours and hooks their triggers.
    void PrepareTutorial() override;
    // The run's main tour again, at once.
    void ReplayTutorial() override;

    static void Build(class Scene& scene);

protected:
    CardPlan KnownWordPlan(float progress) const override;
    Dictionary::SourceType QuestionSource() const override { return Dictionary::SourceType::Course; }
    bool AnswerWithArticle() const override;
    void OnCardAssetsReady() override;

private:
    void Voice();
    void AimLessonStep(TutorialStep& step);
};

} // namespace tg
