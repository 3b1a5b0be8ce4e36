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
// texture stays the same. A frame that would draw exactly what the one before
// drew, at the same output size and clear colour, is not drawn again: the
// renderer shows its last picture. The buffers are kept between frames.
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
    // Draws the frame, or has the renderer show the last one again when
    // nothing changed; true when it was drawn.
    bool End();

private:
    enum class Step { Draw, PushClip, PopClip };
    struct Command {
        Step step;
        const Texture* texture; // Draw; read only while its frame is recorded
        std::uint64_t textureId;
        int firstVertex, vertexCount, firstIndex, indexCount;
        Rect clip; // PushClip, output pixels
    };
    // Everything a frame's picture depends on.
    struct Frame {
        const Renderer* renderer = nullptr;
        Vector2 output;
        Color clear;
        std::vector<Vertex> vertices;
        std::vector<int> indices; // from each command's first vertex
        std::vector<Command> commands;
        bool SamePicture(const Frame& other) const;
    };

    Command& Batch(const Texture* texture);
    Vector2 ToOutput(Vector2 p) const;

    Renderer* renderer_ = nullptr;
    Vector2 scale_{1, 1};
    float sceneHeight_ = 0;
    std::vector<Rect> clips_; // scene space, each within the one before
    Frame frame_, last_;
};

} // namespace tg
