#pragma once

#include "platform/engine/Template.h"
#include "trainers/dictionary/LessonWordList.h"

namespace tg {

class ButtonAnimated;

// A collapsed lesson row; its more button opens the expanded row, made once
// right after it and reused.
class LessonWordListShort : public LessonWordList {
public:
    Ref<ButtonAnimated> moreButton;
    Template fullTemplate; // builds a LessonWordListFull

    void ShowMore();

    void Start() override;
};

} // namespace tg
