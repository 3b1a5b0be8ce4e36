/*
 * Translates between page positions and hiragana initials through one shared table. An index
 * outside the table gives an empty text and an unknown text gives -1, so callers can test the
 * result instead of the input.
 */
#include "trainers/dictionary/LetterPagination.h"

#include "trainers/dictionary/KanaInitials.h"

#include <algorithm>

namespace tg {

std::string LetterPagination::GetLetterByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(KanaInitials::Count)) return "";
    return std::string(KanaInitials::Hiragana[static_cast<std::size_t>(index)]);
}

int LetterPagination::GetIndexByLetter(std::string_view letter) {
    const auto found = std::ranges::find(KanaInitials::Hiragana, letter);
    return found == KanaInitials::Hiragana.end() ? -1 : static_cast<int>(found - KanaInitials::Hiragana.begin());
}

} // namespace tg
