/*
 * Picks a font for each character from an ordered list of families, looking each one up through
 * the FontLibrary when first reached. Find remembers its choice per character and presentation,
 * and At opens the chosen link for drawing.
 */
#include "platform/render/FontChain.h"

#include <SDL2/SDL_ttf.h>

namespace tg {
namespace {

constexpr int kProbeSize = 16;

} // namespace

std::vector<std::string> FontChain::DefaultFamilies() {
    return {"Noto Sans",           "Noto Sans CJK JP", "Noto Sans Arabic",
            "Noto Sans Devanagari", "Noto Sans Thai",   "Noto Color Emoji"};
}

FontChain::FontChain(FontLibrary& library, const std::vector<std::string>& families) : library_(library) {
    for (const auto& family : families) links_.push_back({family});
}

bool FontChain::Exists(int link) {
    Link& l = links_[link];
    if (!l.looked) {
        // Set before the search, so a missing family is not searched for again. One that is found
        // but cannot be opened counts as missing too.
        l.looked = true;
        const auto face = l.family.empty() ? library_.LoadAny() : library_.Load(l.family, false);
        if (face) {
            l.regular = *face;
            l.probe = library_.Open(l.regular, kProbeSize);
        }
    }
    return l.probe != nullptr;
}

// The default font joins the chain only when no family of it exists.
int FontChain::First() {
    for (int link = 0; link < int(links_.size()); ++link)
        if (Exists(link)) return link;
    // An empty family at the end means the default font is already there, so it is added only
    // once.
    if (links_.empty() || !links_.back().family.empty()) {
        links_.push_back({});
        if (Exists(int(links_.size()) - 1)) return int(links_.size()) - 1;
    }
    return -1;
}

bool FontChain::Provides(int link, char32_t code) const {
    return TTF_GlyphIsProvided32(links_[link].probe.get(), code) != 0;
}

int FontChain::Find(char32_t code, bool emoji) {
    auto& found = found_[emoji ? 1 : 0];
    if (const auto it = found.find(code); it != found.end()) return it->second;
    int chosen = -1;
    for (int link = 0; link < int(links_.size()) && chosen < 0; ++link) {
        // Exists must come first: it fills in the colour flag and the probe that the other two
        // read.
        if (Exists(link) && (!emoji || IsColor(link)) && Provides(link, code)) chosen = link;
    }
    // An emoji without a colour font falls back to the text choice, which is then remembered under
    // both presentations.
    if (chosen < 0) chosen = emoji ? Find(code, false) : First();
    if (chosen >= 0) found.emplace(code, chosen);
    return chosen;
}

FontChain::Sized FontChain::At(int link, int pixelSize, bool bold) {
    Link& l = links_[link];
    if (bold && !l.boldLooked) {
        l.boldLooked = true;
        const auto face = l.family.empty() ? std::nullopt : library_.Load(l.family, true);
        l.bold = face ? *face : l.regular;
    }
    const FontFace& face = bold ? l.bold : l.regular;
    // The library keeps one font per face and resizes it, so use the result before asking for
    // another size.
    Sized sized{library_.Open(face, pixelSize), 1.f};
    if (face.strikeSize > 0) sized.scale = float(pixelSize) / face.strikeSize;
    return sized;
}

} // namespace tg
