#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tg {

class Texture;

// One vertex of the renderer's only primitive, the textured triangle list.
// Positions are output pixels with y growing downwards; uv in 0..1.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A quad as drawn on whole pixels: the pixels, the texels, how they are
// flipped and the colour they are tinted with.
struct PixelQuad {
    int x, y, width, height;
    int textureX, textureY, textureWidth, textureHeight;
    int flip;
    std::uint32_t color;
    bool operator==(const PixelQuad&) const = default;
};

// Draws frames. Everything the UI shows (rotated and sliced images, fills,
// shapes, text runs) is a textured triangle list; a null texture draws plain
// colour.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vector2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Starts a frame that changes only the pixels inside area (output pixels,
    // whole numbers): the rest keeps the last presented picture, and every
    // draw is clipped to the area. False, with nothing started, when the
    // renderer keeps no picture to change (none yet, a dropped one, another
    // size) or cannot draw part of one.
    virtual bool BeginFrameWithin(Color, Rect) { return false; }
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Where and how a quad (a four-vertex fan) of texture, null for plain
    // colour, is drawn, when the renderer draws it on whole pixels: two
    // quads of one texture found the same draw the same pixels under one
    // clip, as when a slow move keeps their corners on the same pixels.
    // False when the renderer cannot tell.
    virtual bool FindPixelQuad(const Texture*, std::span<const Vertex, 4>, PixelQuad&) const { return false; }
    // Draws a quad of texture as FindPixelQuad found it, as its triangles
    // would be drawn.
    virtual void DrawPixelQuad(const Texture*, const PixelQuad&) {}
    // Clips later draws to the rectangle (output pixels, y down), intersected
    // with the current clip; Pop restores the previous one.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;
    // Presents the frame; the last frame stays readable for screenshots.
    virtual void EndFrame() = 0;
    // Presents the last frame again in place of drawing the same picture;
    // false when it has none to show (none yet, a dropped one, another size).
    virtual bool ShowLastFrame() = 0;

    // RGBA8 pixels, row-major, top row first.
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, const void* rgba) = 0;
    // The same from 32-bit words with alpha in the top byte, then red, green
    // and blue (what SDL_ttf renders), rows pitch bytes apart.
    virtual std::shared_ptr<Texture> CreateTextureArgb(int width, int height, const void* argb, int pitch);
    // A PNG file; null (and a logged error) when it cannot be read.
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& path) = 0;
    // Writes the last presented frame as PNG; false and a logged error on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

} // namespace tg
