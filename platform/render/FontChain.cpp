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
    for (const auto& family : families) {
        if (const auto regular = library_.Load(family, false)) {
            const auto bold = library_.Load(family, true);
            Add(*regular, bold ? *bold : *regular);
        }
    }
    if (links_.empty()) {
        if (const auto any = library_.LoadAny()) Add(*any, *any);
    }
}

void FontChain::Add(const FontFace& regular, const FontFace& bold) {
    if (auto probe = library_.Open(regular, kProbeSize)) links_.push_back({regular, bold, std::move(probe)});
}

bool FontChain::Provides(int link, char32_t code) const {
    return TTF_GlyphIsProvided32(links_[link].probe.get(), code) != 0;
}

int FontChain::Find(char32_t code, bool emoji) {
    if (links_.empty()) return -1;
    auto& found = found_[emoji ? 1 : 0];
    if (const auto it = found.find(code); it != found.end()) return it->second;
    int chosen = -1;
    for (int link = 0; link < Size() && chosen < 0; ++link) {
        if ((!emoji || IsColor(link)) && Provides(link, code)) chosen = link;
    }
    if (chosen < 0) chosen = emoji ? Find(code, false) : 0;
    found.emplace(code, chosen);
    return chosen;
}

FontChain::Sized FontChain::At(int link, int pixelSize, bool bold) {
    const Link& l = links_[link];
    const FontFace& face = bold ? l.bold : l.regular;
    Sized sized{library_.Open(face, pixelSize), 1.f};
    if (face.strikeSize > 0) sized.scale = float(pixelSize) / face.strikeSize;
    return sized;
}

} // namespace tg
