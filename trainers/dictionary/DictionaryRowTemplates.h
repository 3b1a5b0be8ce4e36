#pragma once

#include "platform/engine/Template.h"
#include "trainers/dictionary/LessonWordList.h"
#include "trainers/dictionary/WordShort.h"

namespace tg {

// The stored rows of the dictionary browser's lists, in the colours of the
// learner's day or night mode and of the browser's skill when they are made.
class DictionaryRowTemplates {
public:
    // The header row of a level.
    static Template CategoryName();
    // A collapsed lesson row of the kind (Default, Mastered or Locked) with its expanded twin.
    static Template LessonRow(LessonWordList::LessonType kind);
    static Template LessonRowFull(LessonWordList::LessonType kind);
    // A collapsed word row of the kind with its card.
    static Template WordRow(WordShort::WordType kind);
    static Template WordCard();
};

} // namespace tg
