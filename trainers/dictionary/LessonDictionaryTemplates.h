#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The stored dictionary browser for the screens that open it: a tall panel
// with the skill and filter choices, a search bar, the level and kana page
// strips and the two lists, in the day or night palette of the moment it is
// made and in its skill's colours.
class LessonDictionaryTemplates {
public:
    static Template Browser();
};

} // namespace tg
