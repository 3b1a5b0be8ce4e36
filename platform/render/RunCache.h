#pragma once

#include "platform/render/LruCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tg {

class FontChain;
class Renderer;
class Texture;

// How a run of text is shaped: one font link at one size, one script, one direction.
struct RunStyle {
    int font = 0;
    int size = 0; // pixels
    bool bold = false;
    std::uint32_t script = 0; // hb_script_t
    bool rightToLeft = false;
};

// In pixels; ascent is from the top of the run's image down to its baseline.
struct RunMetrics {
    float width = 0, height = 0, ascent = 0;
};

// Measures and renders shaped runs through SDL_ttf (HarfBuzz), keeping both
// in LRU caches so a steady frame shapes and renders nothing. Runs are
// rendered white, to be tinted when drawn; bitmap fonts are rendered at their
// strike and shrunk to the asked size.
class RunCache {
public:
    RunCache(FontChain& fonts, Renderer& renderer);

    RunMetrics Measure(const RunStyle& style, std::string_view utf8);
    std::shared_ptr<Texture> Render(const RunStyle& style, std::string_view utf8);
    // The line metrics of a font at a size, for lines with no text.
    RunMetrics LineMetrics(int font, int size, bool bold);

    // Textures made since this cache was created.
    std::uint64_t TexturesCreated() const { return texturesCreated_; }

private:
    void MakeKey(const RunStyle& style, std::string_view utf8);

    FontChain& fonts_;
    Renderer& renderer_;
    LruCache<RunMetrics> metrics_;
    LruCache<std::shared_ptr<Texture>> textures_;
    std::string key_; // reused for look-ups
    std::uint64_t texturesCreated_ = 0;
};

} // namespace tg
