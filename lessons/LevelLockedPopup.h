#pragma once

#include "lessons/ExamInvitation.h"

namespace tg {

// Shown on a locked level's lesson: invites to the exam of the learner's level.
class LevelLockedPopup : public ExamInvitation<LevelLockedPopup> {
public:
    using SingletonPopup::Show;
    void Show(int level) {
        if (description) description->SetStringParameter("level", std::to_string(level));
        SingletonPopup::Show();
    }
};

} // namespace tg
