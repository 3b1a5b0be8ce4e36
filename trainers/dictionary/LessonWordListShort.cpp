/*
 * Opens the expanded twin of a collapsed lesson row. The first ShowMore makes and fills it, and
 * later ones only swap the two rows.
 */
#include "trainers/dictionary/LessonWordListShort.h"

#include "platform/engine/SceneObject.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/LessonWordListFull.h"
#include "trainers/dictionary/RowList.h"

namespace tg {

void LessonWordListShort::Start() {
    if (!moreButton) return;
    Ref<LessonWordListShort> self(this);
    moreButton->onClick.Add([self] {
        if (self) self->ShowMore();
    });
}

void LessonWordListShort::ShowMore() {
    if (!pairedLessonWord)
        if (auto* full = RowList::MakeTwin<LessonWordListFull>(fullTemplate, Owner())) {
            full->SetLesson(skill, courseLesson, progress);
            // The link must run both ways: the expanded row's ShowLess finds its way back through
            // it.
            full->pairedLessonWord = this;
            pairedLessonWord = full;
        }
    SwapWithTwin();
}

} // namespace tg
