#pragma once

#include "lessons/ExamInvitation.h"

namespace tg {

// Shown when the learner's level is nearly learnt: invites to its exam.
class ReadyForExamPopup : public ExamInvitation<ReadyForExamPopup> {
public:
    using SingletonPopup::Show;
    void Show(int level, int levelProgress) {
        if (description) {
            description->SetStringParameter("level", std::to_string(level));
            description->SetStringParameter("percent", std::to_string(levelProgress));
        }
        SingletonPopup::Show();
    }
};

} // namespace tg
