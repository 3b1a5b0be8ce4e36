#pragma once

#include "trainers/dictionary/LevelPagination.h"

#include <string>
#include <string_view>

namespace tg {

// The kana strip: page i shows the i-th of the 71 hiragana initials.
class LetterPagination : public LevelPagination {
public:
    static std::string GetLetterByIndex(int index);
    // -1 for a text that is not one of the initials.
    static int GetIndexByLetter(std::string_view letter);
};

} // namespace tg
