#pragma once

#include "data/DictionaryWord.h"
#include "data/ProfileEnums.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The word lists of the dictionary browser: the words whose course name (or,
// unless courseOnly, translation) begins with a search text, split into the
// learner's levels and the levels above, and the unmastered words by progress.
// Names compare as normalized NFC texts; the available list is ordered by the
// Japanese collation of the course names.
class DictionarySearch {
public:
    // Lower case (root locale), NFC, and each of the 71 initial katakana as
    // its hiragana; small kana, ヴ and ー stay as they are.
    static std::string NormalizeText(std::string_view text);

    // Levels 1 to the learner's level in the skill, sorted by course name.
    static std::vector<DictionaryWord> GetAvailableWordList(ProfileEnums::SkillType skill, std::string_view search,
                                                            bool courseOnly);
    // The levels above, up to the dictionary's highest, in dictionary order.
    static std::vector<DictionaryWord> GetLockedWordList(ProfileEnums::SkillType skill, std::string_view search,
                                                         bool courseOnly);
    // The available words not yet mastered, lowest progress first.
    static std::vector<DictionaryWord> GetProgressWordList(ProfileEnums::SkillType skill);
};

} // namespace tg
