#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tg {

// One emoji of a word picture: where its ink is centred and how large its
// ink's larger side is, both as shares of the picture's drawing area.
struct PicturePart {
    std::string emoji;
    float x = 0.5f, y = 0.5f;
    float size = 1;
};

// A word's entry in the picture list, as the emoji to draw. An entry is one
// emoji ("🐶"); a grid of emoji, one row up to three and two rows beyond, for
// a count or two digits ({"grid": ["🍎", "🍎"]}); or emoji placed by hand,
// for a pointer at a part of a figure ({"parts": [{"emoji": "🧍", "at":
// [0.4, 0.5], "size": 0.9}, ...]}). Throws std::runtime_error on any other
// shape, naming the frame.
class PictureRecipe {
public:
    static std::vector<PicturePart> Parse(const std::string& frame, const nlohmann::json& entry);
};

} // namespace tg
