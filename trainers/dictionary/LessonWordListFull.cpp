/*
 * Fills an expanded lesson row with word rows through a task spread over several frames. SetLesson
 * sets the header, then restarts that task; the less button hands the place back to the collapsed
 * twin.
 */
#include "trainers/dictionary/LessonWordListFull.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/RowList.h"
#include "trainers/dictionary/WordShort.h"

namespace tg {

void LessonWordListFull::Start() {
    if (!lessButton) return;
    Ref<LessonWordListFull> self(this);
    lessButton->onClick.Add([self] {
        if (self) self->ShowLess();
    });
}

void LessonWordListFull::SetLesson(ProfileEnums::SkillType skill_, const DictionaryLesson& courseLesson_,
                                   float progress_) {
    LessonWordList::SetLesson(skill_, courseLesson_, progress_);
    // An unfinished build would go on adding rows beside the new one, so it is stopped first.
    StopTask(build_);
    build_ = StartTask(BuildWordRows());
}

void LessonWordListFull::ShowLess() { SwapWithTwin(); }

Task LessonWordListFull::BuildWordRows() {
    if (!wordListContainer) co_return;
    RowList::DestroyChildren(*wordListContainer);
    // Destroyed rows leave at the end of the frame; the new ones come after that.
    co_await Wait::EndOfFrame();
    const Profile& profile = Profile::instance();
    for (std::size_t i = 0; i < courseLesson.word_list.size(); ++i) {
        const DictionaryWord& word = courseLesson.word_list[i];
        const float share = profile.GetWordProgressInPercent(skill, word.id);
        const Template& kind = share >= 1 ? masteredWordTemplate : defaultWordTemplate;
        if (auto* row = RowList::Add<WordShort>(kind, *wordListContainer)) row->SetWord(skill, word, share);
        // Pauses after rows 0, 4, 8 and so on: one row first, then four at a time.
        if (i % RowsPerFrame == 0) co_await Wait::EndOfFrame();
    }
}

} // namespace tg
