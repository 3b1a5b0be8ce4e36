#include "platform/render/SoftwareQuads.h"

#include "platform/render/Rounding.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tg {
namespace {

constexpr std::size_t kMaxCopies = 1024;
constexpr std::size_t kMaxCopyPixels = std::size_t(16) << 20; // 64 MB

bool SameColor(SDL_Color a, SDL_Color b) {
    Uint32 x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Texels [a, b) of an axis, in order; false when the coordinates leave the texture.
inline bool TexelSpan(float a, float b, int size, int& start, int& length) {
    const float low = std::min(a, b), high = std::max(a, b);
    if (low == 0 && high == 1) { // the whole axis, as below
        start = 0;
        length = size;
        return true;
    }
    if (low < 0 || high > 1) return false;
    start = std::min(NearestInt(low * size), size - 1);
    length = std::clamp(NearestInt(high * size) - start, 1, size - start);
    return true;
}

// One pixel value over height rows of width pixels from first: the start of
// the first row is stored pixel by pixel and the rest copied, so that wide
// copies make most of the stores.
void FillRows(Uint8* first, int pitch, int width, int height, Uint32 pixel) {
    if (width <= 0 || height <= 0) return;
    auto* row = reinterpret_cast<Uint32*>(first);
    const int head = std::min(width, 16);
    std::fill_n(row, head, pixel);
    for (int done = head; done < width;) {
        const int n = std::min(done, width - done);
        std::memcpy(row + done, row, std::size_t(n) * sizeof(Uint32));
        done += n;
    }
    for (int y = 1; y < height; ++y) std::memcpy(first + std::size_t(y) * pitch, first, std::size_t(width) * sizeof(Uint32));
}

// Each channel of width pixels becomes add's plus the channel times keep,
// shifted down by 8. Two pixels' alternate channels go through the 16-bit
// lanes of one 64-bit multiply, which cannot carry from lane to lane
// (255 x 255 < 65536), so the result is the same as channel by channel.
void BlendRow(Uint8* first, int width, Uint32 add, Uint32 keep) {
    constexpr std::uint64_t kLow = 0x00ff00ff00ff00ffull;
    const std::uint64_t adds = std::uint64_t(add) << 32 | add;
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        std::uint64_t d;
        std::memcpy(&d, first + std::size_t(x) * 4, sizeof d);
        d = adds + (((d & kLow) * keep >> 8 & kLow) | ((d >> 8 & kLow) * keep & ~kLow));
        std::memcpy(first + std::size_t(x) * 4, &d, sizeof d);
    }
    if (x < width) {
        Uint32 d;
        std::memcpy(&d, first + std::size_t(x) * 4, sizeof d);
        d = add + (((d & 0x00ff00ffu) * keep >> 8 & 0x00ff00ffu) | ((d >> 8 & 0x00ff00ffu) * keep & 0xff00ff00u));
        std::memcpy(first + std::size_t(x) * 4, &d, sizeof d);
    }
}

void AppendBytes(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

// How the texels of a rectangle of a streaming texture vary: not at all,
// only from row to row, only from column to column, or both.
struct Variation {
    bool readable = false, rows = true, columns = true;
};

Variation VariationOf(SDL_Texture* texture, const SDL_Rect& rect) {
    Variation found;
    int access = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0)
        return found;
    found.readable = true;
    found.rows = found.columns = false;
    const auto row = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + std::size_t(y) * pitch);
    };
    for (int y = 0; y < rect.h && !(found.rows && found.columns); ++y) {
        const Uint32* r = row(y);
        found.columns = found.columns || std::any_of(r + 1, r + rect.w, [r](Uint32 t) { return t != r[0]; });
        found.rows = found.rows || (y > 0 && !std::equal(r, r + rect.w, row(0)));
    }
    SDL_UnlockTexture(texture);
    return found;
}

// A texel tinted as SDL tints while it copies: each channel times the
// tint's, divided by 255 and rounded down.
SDL_Color Tinted(Uint32 texel, SDL_Color tint) {
    const auto times = [](Uint32 channel, Uint8 by) { return Uint8((channel & 255) * by / 255); };
    return {times(texel >> 16, tint.r), times(texel >> 8, tint.g), times(texel, tint.b), times(texel >> 24, tint.a)};
}

// A texel (ARGB) tinted as Tinted does, packed.
Uint32 TintedTexel(Uint32 texel, SDL_Color tint) {
    const SDL_Color c = Tinted(texel, tint);
    return Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
}

// A pixel s blended over d as SDL's software blitter blends a texture with
// per-pixel alpha a: d kept where a is 0, s taken where it is 255, and else
// each channel s times a plus d times 255 - a, each term shifted down by 8,
// with 255 for s's alpha term (checked against SDL over every a, s and d).
// Alternate channels share the 16-bit lanes of one multiply, as in BlendRow.
Uint32 BlendPixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const Uint32 keep = 255 - a, full = s | 0xff000000u;
    const auto times = [](Uint32 p, Uint32 by) {
        return ((p & 0x00ff00ffu) * by >> 8 & 0x00ff00ffu) | ((p >> 8 & 0x00ff00ffu) * by & 0xff00ff00u);
    };
    return times(full, a) + times(d, keep);
}

// A rectangle of a streaming texture's texels stretched to a size as the
// renderer stretches (linearly), then tinted: one row or one column of the
// copy it would make; empty when SDL fails.
std::vector<SDL_Color> StretchedLine(SDL_Texture* texture, const SDL_Rect& rect, int width, int height, SDL_Color tint) {
    std::vector<SDL_Color> line;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) return line;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, rect.w, rect.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (source && stretched && SDL_SoftStretchLinear(source, nullptr, stretched, nullptr) == 0) {
        for (int y = 0; y < height; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(stretched->pixels) + std::size_t(y) * stretched->pitch);
            for (int x = 0; x < width; ++x) line.push_back(Tinted(row[x], tint));
        }
    }
    SDL_FreeSurface(stretched);
    SDL_FreeSurface(source);
    SDL_UnlockTexture(texture);
    return line;
}

} // namespace

SoftwareQuads::SoftwareQuads(SDL_Renderer* renderer) : renderer_(renderer), copies_(kMaxCopies, kMaxCopyPixels) {
    SDL_Texture* white = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 texel = 0xffffffff;
    if (white && SDL_UpdateTexture(white, nullptr, &texel, sizeof texel) == 0) {
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        white_ = std::make_unique<Texture>(white, 1, 1);
    } else if (white) {
        SDL_DestroyTexture(white);
    }
}

// The copies and the texel go before the renderer that made them.
SoftwareQuads::~SoftwareQuads() = default;

void SoftwareQuads::SetCanvas(SDL_Surface* surface, int width, int height) {
    canvas_ = surface;
    canvasWidth_ = width;
    canvasHeight_ = height;
    clearPending_ = false;
}

void SoftwareQuads::Clear(SDL_Color color, const SDL_Rect* area) {
    clear_ = color;
    clearAll_ = !area;
    if (area) clearArea_ = *area;
    clearPending_ = true;
    if (!canvas_) ClearNow();
}

void SoftwareQuads::Finish() {
    ClearNow();
    SDL_RenderFlush(renderer_);
}

void SoftwareQuads::ClearNow() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (canvas_) {
        SDL_RenderFlush(renderer_);
        const Uint32 pixel = Uint32(clear_.a) << 24 | Uint32(clear_.r) << 16 | Uint32(clear_.g) << 8 | clear_.b;
        SDL_Rect area{0, 0, canvasWidth_, canvasHeight_};
        if (!clearAll_ && !SDL_IntersectRect(&clearArea_, &area, &area)) return;
        FillRows(PixelAt(area.x, area.y), canvas_->pitch, area.w, area.h, pixel);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    if (clearAll_) {
        SDL_RenderClear(renderer_);
        return;
    }
    if (SDL_RectEmpty(&clearArea_)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clearArea_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SoftwareQuads::Visible(const SDL_Rect& rect, SDL_Rect& area) const {
    SDL_Rect bounds{0, 0, canvasWidth_, canvasHeight_};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
    }
    return SDL_IntersectRect(&rect, &bounds, &area);
}

// An untextured quad within the clip, as SDL would draw it: opaque replaces,
// translucent blends as SDL's software blitter does (each term rounded down
// by a shift of 8, the alpha term taken as 255).
void SoftwareQuads::Span(const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect area{};
    if (!Visible(rect, area)) return;
    const SDL_Rect cleared = clearAll_ ? SDL_Rect{0, 0, canvasWidth_, canvasHeight_} : clearArea_;
    SDL_Rect covered{};
    if (clearPending_ && color.a == 255 && SDL_IntersectRect(&area, &cleared, &covered) &&
        SDL_RectEquals(&covered, &cleared))
        clearPending_ = false; // every pixel it would clear is replaced
    ClearNow();
    SDL_RenderFlush(renderer_);
    if (color.a == 255) {
        FillRows(PixelAt(area.x, area.y), canvas_->pitch, area.w, area.h,
                 0xff000000u | Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b);
        return;
    }
    const Uint32 a = color.a;
    const Uint32 add = (255 * a >> 8) << 24 | (color.r * a >> 8) << 16 | (color.g * a >> 8) << 8 | (color.b * a >> 8);
    for (int y = area.y; y < area.y + area.h; ++y) BlendRow(PixelAt(area.x, y), area.w, add, 255 - a);
}

// A tinted part of a streaming texture at its own size, blended straight
// into the canvas as SDL blends the tinted copy it would otherwise be given
// (a label's run in its colour): no copy is made. False when it cannot be
// drawn so, and nothing is drawn.
bool SoftwareQuads::BlendInPlace(const Texture& texture, const Quad& quad) {
    SDL_Texture* source = texture.Native();
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    int access = 0;
    if (!canvas_ || SDL_GetTextureBlendMode(source, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_QueryTexture(source, nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_Rect area{};
    if (!Visible(quad.destination, area)) return true;
    const SDL_Rect texels{quad.source.x + area.x - quad.destination.x, quad.source.y + area.y - quad.destination.y, area.w,
                          area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source, &texels, &pixels, &pitch) != 0) return false;
    ClearNow();
    SDL_RenderFlush(renderer_);
    // A run's texels are mostly clear or of one colour: a clear one leaves
    // the pixel, and the last texel's tint is kept for the next.
    Uint32 last = 0, tinted = 0;
    for (int y = 0; y < area.h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + std::size_t(y) * pitch);
        auto* to = reinterpret_cast<Uint32*>(PixelAt(area.x, area.y + y));
        for (int x = 0; x < area.w; ++x) {
            const Uint32 texel = from[x];
            if (texel >> 24 == 0) continue;
            if (texel != last) last = texel, tinted = TintedTexel(texel, quad.color);
            to[x] = BlendPixel(tinted, to[x]);
        }
    }
    SDL_UnlockTexture(source);
    return true;
}

Uint8* SoftwareQuads::PixelAt(int x, int y) const {
    return static_cast<Uint8*>(canvas_->pixels) + std::size_t(y) * canvas_->pitch + std::size_t(x) * sizeof(Uint32);
}

bool SoftwareQuads::Draw(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    const int n = int(vertices.size());
    const int count = indices.empty() ? n : int(indices.size());
    if (count % 3 != 0 || std::any_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; })) {
        SDL_SetError("bad triangle list");
        return false;
    }
    SDL_Texture* native = texture ? texture->Native() : nullptr;
    const int width = native ? texture->Width() : 1, height = native ? texture->Height() : 1;
    bool drawn = true;
    pending_.clear();
    for (int t = 0; t < count;) {
        int corners[6] = {};
        for (int k = 0; k < 6 && t + k < count; ++k) corners[k] = indices.empty() ? t + k : indices[t + k];
        Quad quad;
        if (t + 6 <= count && FindQuad(vertices, corners, width, height, quad) && (texture || white_)) {
            drawn = Flush(native, vertices) && drawn;
            drawn = (texture ? DrawQuad(*texture, quad) : FillQuad(quad)) && drawn;
            t += 6;
        } else {
            // SDL takes two triangles in a row that share an edge of an upright
            // rectangle for a quad without looking at all their texture
            // coordinates; such a pair goes to it in two calls.
            const int shared = pending_.empty() ? 0
                                                : int(std::count_if(corners, corners + 3, [&](int c) {
                                                      return std::find(pending_.end() - 3, pending_.end(), c) != pending_.end();
                                                  }));
            if (shared == 2) drawn = Flush(native, vertices) && drawn;
            pending_.insert(pending_.end(), corners, corners + 3);
            t += 3;
        }
    }
    return Flush(native, vertices) && drawn;
}

namespace {

// The bounds of a quad's corners and the texture coordinates on each side:
// x[0], u[0] the left side, y[0], v[0] the top.
struct Sides {
    float x[2], y[2], u[2], v[2];
};

// Corners a, b, c, d in turn around an upright rectangle in one colour,
// with texture coordinates along its axes: the fan (a, b, c), (a, c, d).
bool AroundRectangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d, Sides& s) {
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) return false;
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position, &pd = d.position;
    // a to b along x, then b to c along y; or a to b along y, then b to c along x.
    const bool acrossFirst = pa.y == pb.y && pb.x == pc.x && pc.y == pd.y && pd.x == pa.x && pa.x != pb.x && pb.y != pc.y &&
                             a.tex_coord.y == b.tex_coord.y && c.tex_coord.y == d.tex_coord.y &&
                             b.tex_coord.x == c.tex_coord.x && d.tex_coord.x == a.tex_coord.x;
    const bool downFirst = !acrossFirst && pa.x == pb.x && pb.y == pc.y && pc.x == pd.x && pd.y == pa.y && pa.y != pb.y &&
                           pb.x != pc.x && a.tex_coord.x == b.tex_coord.x && c.tex_coord.x == d.tex_coord.x &&
                           b.tex_coord.y == c.tex_coord.y && d.tex_coord.y == a.tex_coord.y;
    if (!acrossFirst && !downFirst) return false;
    // a and c are opposite corners.
    const bool aLeft = pa.x < pc.x, aTop = pa.y < pc.y;
    s.x[0] = aLeft ? pa.x : pc.x, s.x[1] = aLeft ? pc.x : pa.x;
    s.y[0] = aTop ? pa.y : pc.y, s.y[1] = aTop ? pc.y : pa.y;
    s.u[0] = aLeft ? a.tex_coord.x : c.tex_coord.x, s.u[1] = aLeft ? c.tex_coord.x : a.tex_coord.x;
    s.v[0] = aTop ? a.tex_coord.y : c.tex_coord.y, s.v[1] = aTop ? c.tex_coord.y : a.tex_coord.y;
    return true;
}

} // namespace

// Two triangles that tile an upright rectangle in one colour, with texture
// coordinates along its axes.
bool SoftwareQuads::FindQuad(std::span<const SDL_Vertex> vertices, const int* corners, int textureWidth,
                             int textureHeight, Quad& quad) const {
    // The corner only the first triangle has and the one only the second has
    // are opposite, or the triangles fold over one half; the two they share
    // are then opposite too. Around the rectangle, the shared ones come between.
    int first = -1, second = -1, shared[2] = {};
    const int c = corners[0];
    if (corners[1] == c + 1 && corners[2] == c + 2 && corners[3] == c && corners[4] == c + 2 && corners[5] == c + 3) {
        first = c + 1, second = c + 3, shared[0] = c, shared[1] = c + 2; // a fan's, the usual order
    } else {
        int ids[4] = {}, count = 0;
        for (int k = 0; k < 6; ++k) {
            if (std::find(ids, ids + count, corners[k]) != ids + count) continue;
            if (count == 4) return false;
            ids[count++] = corners[k];
        }
        if (count != 4) return false;
        auto only = [&](const int* mine, const int* theirs) {
            for (int a = 0; a < 3; ++a)
                if (std::find(theirs, theirs + 3, mine[a]) == theirs + 3) return mine[a];
            return -1;
        };
        first = only(corners, corners + 3), second = only(corners + 3, corners);
        if (first < 0 || second < 0) return false;
        int n = 0;
        for (int id : ids)
            if (id != first && id != second) shared[n++] = id;
    }
    Sides s;
    if (!AroundRectangle(vertices[shared[0]], vertices[first], vertices[shared[1]], vertices[second], s)) return false;

    if (!TexelSpan(s.u[0], s.u[1], textureWidth, quad.source.x, quad.source.w) ||
        !TexelSpan(s.v[0], s.v[1], textureHeight, quad.source.y, quad.source.h)) {
        return false;
    }
    const int left = NearestInt(s.x[0]), top = NearestInt(s.y[0]);
    quad.destination = {left, top, NearestInt(s.x[1]) - left, NearestInt(s.y[1]) - top};
    quad.flip = SDL_RendererFlip((s.u[0] > s.u[1] ? SDL_FLIP_HORIZONTAL : 0) | (s.v[0] > s.v[1] ? SDL_FLIP_VERTICAL : 0));
    quad.color = vertices[first].color;
    return true;
}

bool SoftwareQuads::FindPixelQuad(const Texture* texture, std::span<const SDL_Vertex, 4> vertices, PixelQuad& found) const {
    if (!texture && !white_) return false;
    const bool native = texture && texture->Native();
    const int width = native ? texture->Width() : 1, height = native ? texture->Height() : 1;
    static constexpr int corners[6] = {0, 1, 2, 0, 2, 3};
    Quad quad;
    if (!FindQuad(vertices, corners, width, height, quad)) return false;
    const SDL_Rect &d = quad.destination, &s = quad.source;
    const SDL_Color c = quad.color;
    found = {d.x, d.y, d.w, d.h, s.x, s.y, s.w, s.h, int(quad.flip), Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b};
    return true;
}

bool SoftwareQuads::DrawPixelQuad(const Texture* texture, const PixelQuad& q) {
    const Quad quad{{q.x, q.y, q.width, q.height},
                    {q.textureX, q.textureY, q.textureWidth, q.textureHeight},
                    SDL_RendererFlip(q.flip),
                    {Uint8(q.color >> 16), Uint8(q.color >> 8), Uint8(q.color), Uint8(q.color >> 24)}};
    return texture ? DrawQuad(*texture, quad) : FillQuad(quad);
}

bool SoftwareQuads::DrawQuad(const Texture& texture, const Quad& quad) {
    if (quad.destination.w <= 0 || quad.destination.h <= 0 || quad.color.a == 0) return true;
    if (SameColor(quad.color, {255, 255, 255, 255}) && quad.flip == SDL_FLIP_NONE &&
        quad.source.w == quad.destination.w && quad.source.h == quad.destination.h) {
        ClearNow();
        return SDL_RenderCopy(renderer_, texture.Native(), &quad.source, &quad.destination) == 0;
    }
    if (quad.flip == SDL_FLIP_NONE && quad.source.w == quad.destination.w && quad.source.h == quad.destination.h &&
        BlendInPlace(texture, quad))
        return true;
    const Prepared* prepared = Prepare(texture, quad);
    if (!prepared) return false;
    if (prepared->copy) {
        ClearNow();
        return SDL_RenderCopy(renderer_, prepared->copy.get(), nullptr, &quad.destination) == 0;
    }
    // Spans clear first themselves, unless the first one replaces all the clear would.
    const SDL_Rect& d = quad.destination;
    const auto& colors = prepared->colors;
    for (int i = 0; i < int(colors.size()); ++i) {
        if (colors[i].a == 0) continue;
        if (colors.size() == 1) Span(d, colors[i]);
        else Span(prepared->columns ? SDL_Rect{d.x + i, d.y, 1, d.h} : SDL_Rect{d.x, d.y + i, d.w, 1}, colors[i]);
    }
    return true;
}

bool SoftwareQuads::FillQuad(const Quad& quad) {
    if (quad.destination.w <= 0 || quad.destination.h <= 0 || quad.color.a == 0) return true;
    if (canvas_) {
        Span(quad.destination, quad.color);
        return true;
    }
    if (quad.color.a != 255) return DrawQuad(*white_, {quad.destination, {0, 0, 1, 1}, SDL_FLIP_NONE, quad.color});
    // Opaque: nothing shows through, so the pixels are only replaced.
    SDL_SetRenderDrawColor(renderer_, quad.color.r, quad.color.g, quad.color.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool filled = SDL_RenderFillRect(renderer_, &quad.destination) == 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return filled;
}

// A copy is made through the renderer itself, and a line of one by the
// function SDL stretches with, so that either is what SDL would draw.
const SoftwareQuads::Prepared* SoftwareQuads::Prepare(const Texture& texture, const Quad& quad) {
    const std::uint64_t id = texture.Id();
    key_.clear();
    AppendBytes(key_, &id, sizeof id);
    AppendBytes(key_, &quad.source, sizeof quad.source);
    AppendBytes(key_, &quad.destination.w, sizeof quad.destination.w);
    AppendBytes(key_, &quad.destination.h, sizeof quad.destination.h);
    AppendBytes(key_, &quad.flip, sizeof quad.flip);
    AppendBytes(key_, &quad.color, sizeof quad.color);
    if (const Prepared* prepared = copies_.Find(key_)) return prepared;

    SDL_Texture* source = texture.Native();
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    if (canvas_ && quad.flip == SDL_FLIP_NONE && blend == SDL_BLENDMODE_BLEND) {
        const SDL_Rect& s = quad.source;
        const int w = quad.destination.w, h = quad.destination.h;
        const Variation variation = VariationOf(source, s);
        Prepared lines;
        if (variation.readable && !variation.rows && !variation.columns)
            lines.colors = StretchedLine(source, {s.x, s.y, 1, 1}, 1, 1, quad.color);
        else if (variation.readable && !variation.columns)
            lines.colors = StretchedLine(source, {s.x, s.y, 1, s.h}, 1, h, quad.color);
        else if (variation.readable && !variation.rows) {
            lines.colors = StretchedLine(source, {s.x, s.y, s.w, 1}, w, 1, quad.color);
            lines.columns = true;
        }
        if (const std::size_t count = lines.colors.size()) return &copies_.Put(key_, std::move(lines), count);
    }

    Copy copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, quad.destination.w,
                                quad.destination.h));
    if (!copy) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), blend);

    // Switching targets drops the clip; it is put back after.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, copy.get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(source, quad.color.a);
    const bool made = SDL_RenderCopyEx(renderer_, source, &quad.source, nullptr, 0, nullptr, quad.flip) == 0;
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) return nullptr;
    return &copies_.Put(key_, {std::move(copy)}, std::size_t(quad.destination.w) * quad.destination.h);
}

bool SoftwareQuads::Flush(SDL_Texture* texture, std::span<const SDL_Vertex> vertices) {
    if (pending_.empty()) return true;
    ClearNow();
    const bool drawn = SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), pending_.data(),
                                          int(pending_.size())) == 0;
    pending_.clear();
    return drawn;
}

} // namespace tg
