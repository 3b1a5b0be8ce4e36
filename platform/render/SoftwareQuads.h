#pragma once

#include "platform/render/LruCache.h"
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tg {

class Texture;

// SDL 2.26's software renderer tints and stretches textures through its
// generic blitters, several times slower than its plain alpha blend, and when
// it stretches under a clip it rounds the clipped source to whole texels, so
// thin parts (a one-pixel fill, the middle of a sliced panel) vanish. A
// software SdlRenderer therefore draws each textured axis-aligned quad from a
// copy already tinted and stretched to its drawn size, made once and kept in
// an LRU cache, so that SDL only blends copies pixel for pixel. Other
// triangles (rotated, per-vertex colours) go to SDL as they are.
// Untextured quads take the same road from a white texel, several times
// faster than SDL's own triangle fill, and opaque ones are plain fills. When
// the frame's pixels are at hand (a canvas), untextured quads and the clear
// are spans stored straight into them, some twenty times faster than SDL's
// fill of a small rectangle, with SDL's own blend arithmetic so the picture
// is the same. A textured quad whose copy would be of one colour (the middle
// of a sliced panel), or of one colour along each row or column (its edges),
// is with a canvas drawn as spans of those colours instead: SDL stretches only
// one column or row of the source, and no copy is made. This needs the
// texture's pixels, which a streaming texture of the software renderer gives.
class SoftwareQuads {
public:
    explicit SoftwareQuads(SDL_Renderer* renderer);
    ~SoftwareQuads();

    // The pixels SDL draws into, rows from the top, of which the frame is the
    // top-left width × height; null surface: none at hand.
    void SetCanvas(SDL_Surface* surface, int width, int height);
    // Starts a frame, clearing the whole frame or only area. With a canvas the
    // clear waits for the first draw, which saves it when that draw is an
    // opaque fill of all it would clear.
    void Clear(SDL_Color color, const SDL_Rect* area = nullptr);
    // Ends the frame; a clear still waiting is done.
    void Finish();

    // Null texture: untextured. False when SDL refused to draw something.
    bool Draw(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // How a quad (four vertices, the fan 0, 1, 2, 3) is drawn on whole
    // pixels; false when it is not drawn as one.
    bool FindPixelQuad(const Texture* texture, std::span<const SDL_Vertex, 4> vertices, PixelQuad& found) const;
    // Draws a quad it found, as Draw would draw its triangles.
    bool DrawPixelQuad(const Texture* texture, const PixelQuad& quad);

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Copy = std::unique_ptr<SDL_Texture, Destroy>;
    // The tinted, stretched copy; or, when each of its rows (or columns) would
    // be of one colour, those colours, or one colour for all.
    struct Prepared {
        Copy copy;
        std::vector<SDL_Color> colors;
        bool columns = false;
    };

    struct Quad {
        SDL_Rect destination, source;
        SDL_RendererFlip flip;
        SDL_Color color;
    };

    bool FindQuad(std::span<const SDL_Vertex> vertices, const int* corners, int textureWidth, int textureHeight,
                  Quad& quad) const;
    bool DrawQuad(const Texture& texture, const Quad& quad);
    bool FillQuad(const Quad& quad);
    bool BlendInPlace(const Texture& texture, const Quad& quad);
    bool Visible(const SDL_Rect& rect, SDL_Rect& area) const; // area: the part of rect inside the canvas and the clip
    const Prepared* Prepare(const Texture& texture, const Quad& quad);
    bool Flush(SDL_Texture* texture, std::span<const SDL_Vertex> vertices);
    void Span(const SDL_Rect& rect, SDL_Color color);
    void ClearNow();
    Uint8* PixelAt(int x, int y) const; // in the canvas

    SDL_Renderer* renderer_;
    std::unique_ptr<Texture> white_; // one white texel, for untextured quads
    LruCache<Prepared> copies_;
    std::string key_;          // reused for look-ups
    std::vector<int> pending_; // triangles for SDL, in order
    SDL_Surface* canvas_ = nullptr;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    bool clearPending_ = false;
    SDL_Color clear_{};
    bool clearAll_ = true;
    SDL_Rect clearArea_{}; // when not all
};

} // namespace tg
