#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tg {

// Breaks Arabic and Persian text into the lines of a widget by measuring: each
// paragraph is shaped, then its words are added one at a time, in reading
// order, while the line still takes one line in the widget; a word that does
// not fit starts the next line. The result stays in logical order for the
// renderer. Like the line it was built from, the first line of a paragraph
// keeps a space before its first word when the paragraph takes several lines;
// the last line is trimmed; a first word too wide for the widget leaves an
// empty line before it; an empty paragraph leaves no line.
class RtlLineBreaker {
public:
    // The lines a text takes in the widget, with its font, size, wrapping and rect.
    using LineCounter = std::function<int(std::string_view text)>;

    static std::string Break(std::string_view text, bool persian, const LineCounter& countLines);
};

} // namespace tg
