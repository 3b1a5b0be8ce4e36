#pragma once

#include "lessons/Lesson.h"
#include "platform/core/Event.h"

namespace tg {

// The Listen screen: the Japanese word is played as soon as the card is
// there; the learner picks its translation, and a judged card shows the
// Japanese word.
class Listen : public Lesson {
public:
    static constexpr const char* SceneName = "Listen";
    Event<> OnCorrectAnswer, OnWrongAnswer;

    Profile::SkillType skill() const override { return Profile::SkillType::Listen; }
    void AnswerCorrect(bool delayed) override;
    void AnswerWrong(bool delayed) override;
    void ShowNextCard() override;

    static void Build(class Scene& scene);

protected:
    CardPlan KnownWordPlan(float progress) const override;
    Dictionary::SourceType QuestionSource() const override { return Dictionary::SourceType::Native; }
    bool AnswerWithArticle() const override { return false; }
    void OnCardAssetsReady() override;
};

} // namespace tg
