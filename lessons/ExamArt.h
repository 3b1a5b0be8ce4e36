#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Template.h"

namespace tg {

class Lesson;
class SceneObject;
struct FramePalette;

// The exam's look on a lesson screen: the exam menu of three priced buttons
// (more time, help, pass), the hearts left and the broken heart, and the
// five popups a lesson opens over itself: exam passed (grade, points and the
// new level's bouncing badge), exam failed (the grade riding up its bar and
// the skip offer), fix a mistake, pass for coins, and remove a word.
class ExamArt {
public:
    // Adds the exam parts beside the lesson menu and stores the popup templates.
    static void Add(SceneObject& screen, SceneObject& cardArea, Lesson& lesson, const FramePalette& palette,
                    Color skill);
    static Template ExamPassedPopup();
    static Template ExamFailedPopup();
    static Template FixMistakePopup();
    static Template SkipExamPopup();
    static Template DeleteWordPopup();
};

} // namespace tg
