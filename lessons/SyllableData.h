#pragma once

#include "platform/engine/Ref.h"

#include <string>

namespace tg {

class LetterCardFrame;

// One syllable of the word on the tile board with its frame and its tile.
// Distractors have a tile only; their ids continue after the word's.
struct SyllableData {
    int id = 0;
    std::string syllable;
    bool answered = false; // pre-filled
    Ref<LetterCardFrame> letterFrame;
    Ref<LetterCardFrame> letterCard;
};

} // namespace tg
