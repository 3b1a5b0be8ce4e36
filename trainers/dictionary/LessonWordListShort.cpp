#include "trainers/dictionary/LessonWordListShort.h"

#include "platform/engine/SceneObject.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/LessonWordListFull.h"

namespace tg {

void LessonWordListShort::Start() {
    if (!moreButton) return;
    Ref<LessonWordListShort> self(this);
    moreButton->onClick.Add([self] {
        if (self) self->ShowMore();
    });
}

void LessonWordListShort::ShowMore() {
    if (!pairedLessonWord && fullTemplate && Owner().Parent()) {
        SceneObject& made = Instantiate(fullTemplate, *Owner().Parent());
        auto* full = made.GetComponent<LessonWordListFull>();
        if (!full) {
            Destroy(made);
            return;
        }
        made.SetSiblingIndex(Owner().SiblingIndex() + 1);
        full->SetLesson(skill, courseLesson, progress);
        full->pairedLessonWord = this;
        pairedLessonWord = full;
    }
    SwapWithTwin();
}

} // namespace tg
