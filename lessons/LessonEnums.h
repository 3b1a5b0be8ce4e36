#pragma once

namespace tg {

// The enumerations of the lesson screens. Lesson derives from this struct, so
// callers name them Lesson::AnswerType; the widgets that report answers name
// them through this struct.
struct LessonEnums {
    enum class AnswerType { Correct = 0, Wrong = 1, Timeout = 2, Help = 3 };
    // How the Write screen takes its answer.
    enum class AnswerFormatType { Default = 0, BankOfChars = 1, FullKeyboard = 2 };
};

} // namespace tg
