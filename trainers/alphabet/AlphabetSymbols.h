#pragma once

#include "platform/ui/Sprite.h"

#include <array>
#include <string_view>

namespace tg {

// The small white pictures of the kana trainer, drawn in code: the four inline
// symbols that the alphabet texts name ("Open Syllable", "Close Syllable",
// "Consonant", "Vowel"; rich text tints them in the text's colour) and the
// star of the lesson rows and results.
class AlphabetSymbols {
public:
    static constexpr std::array<std::string_view, 4> InlineNames{"Open Syllable", "Close Syllable", "Consonant",
                                                                 "Vowel"};

    // Registers the inline symbols with the user interface once; without a
    // renderer nothing is drawn.
    static void RegisterInline();
    static Sprite Star();
};

} // namespace tg
