#pragma once

#include "lessons/LessonEnums.h"
#include "platform/core/Event.h"

#include <string>

namespace tg {

// What an answer widget reports to the lesson engine. `delayed` true announces
// an answer judged and shown whose commit waits for a second tap of the right
// card; only the commit with false counts.
using CorrectAnswerEvent = Event<bool>;
using WrongAnswerEvent = Event<bool>;
using TimeoutAnswerEvent = Event<bool>;
using HelpAnswerEvent = Event<bool>;
using DeleteWordEvent = Event<const std::string&>;
// The feedback is over: the outcome and the seconds the learner took.
using AnswerTypeEvent = Event<LessonEnums::AnswerType, float>;

} // namespace tg
