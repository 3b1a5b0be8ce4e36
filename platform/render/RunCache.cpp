#include "platform/render/RunCache.h"

#include "platform/core/Log.h"
#include "platform/render/FontChain.h"
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

constexpr std::size_t kMaxMetrics = 8192;
constexpr std::size_t kMaxTextures = 2048;
constexpr std::size_t kMaxTexturePixels = std::size_t(16) << 20; // 64 MB of RGBA

void Prepare(TTF_Font* font, const RunStyle& style) {
    char script[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(hb_script_t(style.script)), script);
    TTF_SetFontScriptName(font, script);
    TTF_SetFontDirection(font, style.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int Scaled(int pixels, float scale) { return std::max(1, int(std::nearbyint(pixels * scale))); }

// SDL_ttf grows a run's image past the font's height when marks stack above
// it; the extra rows are taken to be on top, where they nearly always are.
RunMetrics MetricsOf(TTF_Font* font, int width, int height, float scale) {
    const int ascent = TTF_FontAscent(font) + std::max(0, height - TTF_FontHeight(font));
    return {float(Scaled(width, scale)), float(Scaled(height, scale)), ascent * scale};
}

// The run at its drawn size in ARGB words, as SDL_ttf renders it (a new
// surface only when it must be converted or scaled). Bitmap-font runs are
// shrunk here, smoothly and once, not at every draw.
SDL_Surface* AtSize(SDL_Surface* rendered, int w, int h) {
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb || (w == argb->w && h == argb->h)) return argb;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    if (argb != rendered) SDL_FreeSurface(argb);
    return scaled;
}

} // namespace

RunCache::RunCache(FontChain& fonts, Renderer& renderer)
    : fonts_(fonts), renderer_(renderer), metrics_(kMaxMetrics), textures_(kMaxTextures, kMaxTexturePixels) {}

// The style's fields as bytes, then the text: built in the reused buffer
// without formatting numbers, as every word of a wrapped label is looked up.
void RunCache::MakeKey(const RunStyle& style, std::string_view utf8) {
    const std::int32_t fields[] = {style.font, style.size, style.bold | style.rightToLeft << 1,
                                   std::int32_t(style.script)};
    key_.assign(reinterpret_cast<const char*>(fields), sizeof fields);
    key_ += utf8;
}

RunMetrics RunCache::Measure(const RunStyle& style, std::string_view utf8) {
    MakeKey(style, utf8);
    if (const auto* cached = metrics_.Find(key_)) return *cached;
    const auto sized = fonts_.At(style.font, style.size, style.bold);
    RunMetrics metrics;
    int w = 0, h = 0;
    if (sized.font) {
        Prepare(sized.font.get(), style);
        if (TTF_SizeUTF8(sized.font.get(), std::string(utf8).c_str(), &w, &h) == 0) metrics = MetricsOf(sized.font.get(), w, h, sized.scale);
    }
    return metrics_.Put(key_, metrics);
}

RunMetrics RunCache::LineMetrics(int font, int size, bool bold) {
    const auto sized = fonts_.At(font, size, bold);
    if (!sized.font) return {};
    return MetricsOf(sized.font.get(), 0, TTF_FontHeight(sized.font.get()), sized.scale);
}

std::shared_ptr<Texture> RunCache::Render(const RunStyle& style, std::string_view utf8) {
    MakeKey(style, utf8);
    if (auto* cached = textures_.Find(key_)) return *cached;
    const auto sized = fonts_.At(style.font, style.size, style.bold);
    if (!sized.font) return nullptr;
    Prepare(sized.font.get(), style);
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(sized.font.get(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Error("RunCache:Render() cannot render '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    const int w = Scaled(rendered->w, sized.scale), h = Scaled(rendered->h, sized.scale);
    SDL_Surface* drawn = AtSize(rendered, w, h);
    auto texture = drawn ? renderer_.CreateTextureArgb(w, h, drawn->pixels, drawn->pitch) : nullptr;
    if (drawn != rendered) SDL_FreeSurface(drawn);
    SDL_FreeSurface(rendered);
    if (!texture) return nullptr;
    ++texturesCreated_;
    return textures_.Put(key_, std::move(texture), std::size_t(w) * h);
}

} // namespace tg
