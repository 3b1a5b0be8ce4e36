#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Renderer.h"

#include <span>
#include <vector>

namespace tg {

class Texture;

// Collects a frame's triangles in scene space (y up) and hands them to the
// renderer in output pixels (y down), batched while the texture stays the same.
// The buffers are kept between frames.
class DrawList {
public:
    void Begin(Renderer& renderer, Vector2 sceneSize);
    // A convex polygon, or any shape that is star-shaped from its first vertex,
    // drawn as the fan (0, i, i + 1). Positions in scene space.
    void AddFan(const Texture* texture, std::span<const Vertex> vertices);
    // Clips what follows to a scene-space rectangle, within the current clip.
    void PushClip(const Rect& sceneRect);
    void PopClip();
    // Whether a scene-space rectangle can show inside the current clip.
    bool IsVisible(const Rect& sceneRect) const;
    void End();

private:
    void Flush();
    Vector2 ToOutput(Vector2 p) const;

    Renderer* renderer_ = nullptr;
    const Texture* texture_ = nullptr;
    Vector2 scale_{1, 1};
    float sceneHeight_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_; // scene space, each within the one before
};

} // namespace tg
