#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tg {

class LessonButton;
class Text;

// One row of the level map: a level's lesson buttons, in row order, and its
// exam button. The buttons are the row template's.
class Level : public Component {
public:
    int level = 0; // 1-based
    Ref<Text> levelText; // shows the number

    Level(std::vector<Ref<LessonButton>> lessonButtons, Ref<LessonButton> examButton)
        : lessonButtons_(std::move(lessonButtons)), examButton_(std::move(examButton)) {}

    const std::vector<Ref<LessonButton>>& lessonButtons() const { return lessonButtons_; }
    const Ref<LessonButton>& examButton() const { return examButton_; }

private:
    std::vector<Ref<LessonButton>> lessonButtons_;
    Ref<LessonButton> examButton_;
};

} // namespace tg
