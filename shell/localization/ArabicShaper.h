#pragma once

#include <string>
#include <string_view>

namespace tg {

// Arabic and Persian text made ready for our renderer, which joins the letters
// itself (HarfBuzz) and orders right-to-left runs itself (FriBidi): so the text
// stays in logical order. Vowel and other diacritic marks are dropped, digits
// become Arabic-Indic digits (the Persian ones for Farsi), Farsi takes the
// Persian yeh and keheh, and a paragraph whose first strong letter is Latin is
// marked to run right to left anyway. Rich-text tags pass unchanged.
class ArabicShaper {
public:
    static std::string Shape(std::string_view text, bool persian);
    // Puts a right-to-left mark before a line whose first strong character
    // (outside tags) runs left to right, so that it reads from the right.
    static void MarkRightToLeft(std::string& line);
};

} // namespace tg
