#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The guided tours of the lesson screens, each a tutorial template named
// after the tour. Their steps and pointer names are what the screens aim.
class LessonTourArt {
public:
    static constexpr const char* LessonName = "learn_lesson";
    static constexpr const char* RepeatAudioName = "listen_repeat_audio";
    static constexpr const char* HowToFinishName = "lesson_how_to_finish";
    static constexpr const char* CancelLessonName = "lesson_cancel";
    static constexpr const char* ExamName = "lesson_exam";
    static constexpr const char* MuteMusicName = "lesson_mute_music";
    static constexpr const char* DisableImageName = "learn_disable_image";
    static constexpr const char* SpecialCharacterName = "write_special_character";

    // Card, answers, then the help button: a tap on the lit help asks for help.
    static Template Lesson();
    // The card: a tap on it plays the word again.
    static Template RepeatAudio();
    static Template HowToFinish();
    static Template CancelLesson();
    // The exam menu's three buttons, one a step.
    static Template Exam();
    static Template MuteMusic();
    static Template DisableImage();
    // The Write board: where the special characters are typed.
    static Template SpecialCharacter();
};

} // namespace tg
