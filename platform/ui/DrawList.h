#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tg {

class Texture;

// Collects a frame's triangles in scene space (y up) and its clips, and at End
// hands them to the renderer in output pixels (y down), batched while the
// texture stays the same. The picture is the fans in order, each under its
// clip. A frame that would draw exactly what the one before drew, at the same
// output size and clear colour, is not drawn again: the renderer shows its
// last picture. When only some fans changed, the renderer redraws only the
// rectangle they cover, before and after, with the fans that reach into it;
// the rest of the last picture stays. A fan that cannot reach the output is
// not kept. The buffers are kept between frames.
class DrawList {
public:
    void Begin(Renderer& renderer, Vector2 sceneSize, Color clear);
    // A convex polygon, or any shape that is star-shaped from its first vertex,
    // drawn as the fan (0, i, i + 1). Positions in scene space.
    void AddFan(const Texture* texture, std::span<const Vertex> vertices);
    // Clips what follows to a scene-space rectangle, within the current clip.
    void PushClip(const Rect& sceneRect);
    void PopClip();
    // Whether a scene-space rectangle can show inside the current clip.
    bool IsVisible(const Rect& sceneRect) const;
    // Whether anything inside rect, placed in the scene by toWorld, can reach
    // the output within the current clip.
    bool CanShow(const Affine2D& toWorld, const Rect& rect) const;
    // Whether a clip is in force (without one, everything is visible).
    bool Clipping() const { return !clips_.empty(); }
    // Draws the frame, in whole or within what changed, or has the renderer
    // show the last one again when nothing changed; true when it drew.
    bool End();

private:
    enum class Step { Draw, PushClip, PopClip };
    struct Command {
        Step step;
        const Texture* texture; // Draw; read only while its frame is recorded
        int firstVertex, vertexCount;
        int firstFan, fanCount;
        Rect clip; // PushClip, output pixels
    };
    struct Fan {
        std::uint64_t textureId; // by id: an address can be reused by a new texture
        const Texture* texture;  // read only while its frame is recorded
        int firstVertex, vertexCount;
        bool clipped;
        Rect clip;   // output pixels, all the clips in force intersected
        Rect bounds; // whole output pixels it may touch, within its clip
        // Found when first asked for: 1 found, -1 not drawn as one, 0 not asked.
        mutable std::int8_t pixelQuadFound = 0;
        mutable PixelQuad pixelQuad;
        // Whether it draws what other, of the last frame, drew.
        bool SameAs(const Fan& other, const Vertex* vertices, const Vertex* otherVertices, const Renderer& renderer) const;
        // How a four-vertex fan of texture is drawn on whole pixels; null when unknown.
        const PixelQuad* PixelQuadOf(const Vertex* vertices, const Texture* texture, const Renderer& renderer) const;
    };
    // Everything a frame's picture depends on.
    struct Frame {
        const Renderer* renderer = nullptr;
        Vector2 output;
        Color clear;
        std::vector<Vertex> vertices;
        std::vector<Command> commands;
        std::vector<Fan> fans;
    };
    enum class Change { None, Within, All };
    // How this frame's picture differs from the last one's; Within sets the
    // output rectangle that holds every difference.
    Change ChangeFrom(const Frame& last, Rect& area) const;
    // Draw commands in full, or only their fans that reach into area.
    void Replay(const Rect* area);

    // The draw command that a fan of texture starting at firstVertex joins.
    Command& Batch(const Texture* texture, int firstVertex);
    Vector2 ToOutput(Vector2 p) const;
    // The whole output pixels that a shape spanning low to high (output
    // pixels) may touch within the current clip; false when none shows.
    bool Reach(Vector2 low, Vector2 high, Rect& bounds) const;
    // Sets reach_ for the current clip.
    void FindReach();

    Renderer* renderer_ = nullptr;
    Vector2 scale_{1, 1};
    float sceneHeight_ = 0;
    std::vector<Rect> clips_;       // scene space, each within the one before
    std::vector<Rect> outputClips_; // the same in output pixels
    Rect reach_;                    // scene space: whatever lies wholly outside cannot show
    std::vector<int> indices_;      // reused by Replay
    Frame frame_, last_;
};

} // namespace tg
