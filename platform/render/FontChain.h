#pragma once

#include "platform/render/FontLibrary.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tg {

// The fallback chain: each character is drawn with the first font of the chain
// that has it. Families fontconfig lacks are skipped; with none left, the chain
// holds fontconfig's default font. A family is looked up and opened when a
// character first reaches it, so Latin text never opens the CJK or emoji
// fonts. Links are numbered in the order of the families.
class FontChain {
public:
    static std::vector<std::string> DefaultFamilies();

    FontChain(FontLibrary& library, const std::vector<std::string>& families);

    // The first link that exists; -1 when there is no font at all.
    int First();
    // Of links that Find or First gave.
    bool IsColor(int link) const { return links_[link].regular.color; }
    // The first link with the code point (a colour link first when emoji
    // presentation is asked for); First() when none has it.
    int Find(char32_t code, bool emoji = false);
    bool Provides(int link, char32_t code) const;

    // A link opened at a pixel size. A bitmap font is opened at its strike and
    // scale tells how much to shrink what it renders.
    struct Sized {
        std::shared_ptr<TTF_Font> font;
        float scale = 1;
    };
    Sized At(int link, int pixelSize, bool bold);

private:
    struct Link {
        std::string family; // empty: fontconfig's default font
        bool looked = false, boldLooked = false;
        FontFace regular, bold;
        std::shared_ptr<TTF_Font> probe; // any size: coverage does not depend on it; null when missing
    };
    // Looks the link's family up once; whether it exists.
    bool Exists(int link);

    FontLibrary& library_;
    std::vector<Link> links_;
    std::unordered_map<char32_t, int> found_[2]; // [emoji presentation]
};

} // namespace tg
