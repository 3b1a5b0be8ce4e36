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
// holds fontconfig's default font.
class FontChain {
public:
    static std::vector<std::string> DefaultFamilies();

    FontChain(FontLibrary& library, const std::vector<std::string>& families);

    int Size() const { return int(links_.size()); }
    bool IsColor(int link) const { return links_[link].regular.color; }
    // The first link with the code point (a colour link first when emoji
    // presentation is asked for); link 0 when none has it, -1 for an empty chain.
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
        FontFace regular, bold;
        std::shared_ptr<TTF_Font> probe; // any size: coverage does not depend on it
    };
    void Add(const FontFace& regular, const FontFace& bold);

    FontLibrary& library_;
    std::vector<Link> links_;
    std::unordered_map<char32_t, int> found_[2]; // [emoji presentation]
};

} // namespace tg
