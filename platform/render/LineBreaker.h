#pragma once

#include "platform/render/TextAnalysis.h"

#include <functional>
#include <vector>

namespace tg {

// The characters [begin, end) of a paragraph on one line, in logical order,
// without the spaces it was broken at.
struct LineRange {
    int begin = 0, end = 0;
};

struct BrokenLines {
    std::vector<LineRange> lines; // at least one, empty for an empty paragraph
    float naturalWidth = 0;       // of the paragraph on one line
};

// Greedy line breaking at the paragraph's break opportunities; a word wider
// than the box breaks between character clusters. Spaces at a break hang past
// the box.
class LineBreaker {
public:
    // Width of the characters [begin, end) as shaped.
    using Width = std::function<float(int begin, int end)>;

    static BrokenLines Break(const std::vector<TextChar>& chars, float maxWidth, const Width& width);
};

} // namespace tg
