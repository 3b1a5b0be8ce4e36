#include "platform/ui/DrawList.h"

namespace tg {

void DrawList::Begin(Renderer& renderer, Vector2 sceneSize) {
    renderer_ = &renderer;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    sceneHeight_ = sceneSize.y;
    const Vector2 output = renderer.OutputSize();
    scale_ = sceneSize.x > 0 && sceneSize.y > 0 && output.x > 0 && output.y > 0
                 ? Vector2{output.x / sceneSize.x, output.y / sceneSize.y}
                 : Vector2{1, 1};
}

Vector2 DrawList::ToOutput(Vector2 p) const { return {p.x * scale_.x, (sceneHeight_ - p.y) * scale_.y}; }

void DrawList::AddFan(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void DrawList::PushClip(const Rect& sceneRect) {
    Flush();
    clips_.push_back(clips_.empty() ? sceneRect : clips_.back().Intersect(sceneRect));
    const Vector2 topLeft = ToOutput({sceneRect.x, sceneRect.Top()});
    renderer_->PushClip({topLeft.x, topLeft.y, sceneRect.width * scale_.x, sceneRect.height * scale_.y});
}

void DrawList::PopClip() {
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    renderer_->PopClip();
}

bool DrawList::IsVisible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.x < c.Right() && r.Right() > c.x && r.y < c.Top() && r.Top() > c.y;
}

void DrawList::End() {
    Flush();
    while (!clips_.empty()) PopClip();
}

void DrawList::Flush() {
    if (indices_.empty()) return;
    for (Vertex& v : vertices_) v.position = ToOutput(v.position);
    renderer_->DrawTriangles(texture_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

} // namespace tg
