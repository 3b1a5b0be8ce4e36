#pragma once

#include "lessons/LessonTour.h"
#include "platform/core/Event.h"

namespace tg {

class Lesson;

// The tours that Learn and Listen share: how a lesson ends (the strip), how
// to leave one (the first tap on the back button), the exam menu, and the
// toolbar's music switch after a few answers.
class AnswerTours {
public:
    enum class MuteCount { AllAnswers, CorrectOnly };

    LessonTour howToFinish, cancelLesson, exam, howToMuteMusic;

    AnswerTours();
    // Prepares the run's pending tours and hooks their triggers to the
    // screen's answer events.
    void Prepare(Lesson& lesson, Event<>& onCorrect, Event<>& onWrong, MuteCount mute);
};

} // namespace tg
