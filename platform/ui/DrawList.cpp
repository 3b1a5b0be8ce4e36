#include "platform/ui/DrawList.h"

#include "platform/render/Texture.h"

#include <cstring>
#include <utility>

namespace tg {

void DrawList::Begin(Renderer& renderer, Vector2 sceneSize, Color clear) {
    renderer_ = &renderer;
    clips_.clear();
    frame_.renderer = &renderer;
    frame_.output = renderer.OutputSize();
    frame_.clear = clear;
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.commands.clear();
    sceneHeight_ = sceneSize.y;
    const Vector2 output = frame_.output;
    scale_ = sceneSize.x > 0 && sceneSize.y > 0 && output.x > 0 && output.y > 0
                 ? Vector2{output.x / sceneSize.x, output.y / sceneSize.y}
                 : Vector2{1, 1};
}

Vector2 DrawList::ToOutput(Vector2 p) const { return {p.x * scale_.x, (sceneHeight_ - p.y) * scale_.y}; }

DrawList::Command& DrawList::Batch(const Texture* texture) {
    auto& commands = frame_.commands;
    if (commands.empty() || commands.back().step != Step::Draw || commands.back().texture != texture)
        commands.push_back({Step::Draw, texture, texture ? texture->Id() : 0, int(frame_.vertices.size()), 0,
                            int(frame_.indices.size()), 0, {}});
    return commands.back();
}

void DrawList::AddFan(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    Command& batch = Batch(texture);
    const int base = batch.vertexCount;
    for (Vertex v : vertices) {
        v.position = ToOutput(v.position);
        frame_.vertices.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        frame_.indices.push_back(base);
        frame_.indices.push_back(base + i);
        frame_.indices.push_back(base + i + 1);
    }
    batch.vertexCount += static_cast<int>(vertices.size());
    batch.indexCount += 3 * (static_cast<int>(vertices.size()) - 2);
}

void DrawList::PushClip(const Rect& sceneRect) {
    clips_.push_back(clips_.empty() ? sceneRect : clips_.back().Intersect(sceneRect));
    const Vector2 topLeft = ToOutput({sceneRect.x, sceneRect.Top()});
    frame_.commands.push_back({Step::PushClip, nullptr, 0, 0, 0, 0, 0,
                               {topLeft.x, topLeft.y, sceneRect.width * scale_.x, sceneRect.height * scale_.y}});
}

void DrawList::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    frame_.commands.push_back({Step::PopClip, nullptr, 0, 0, 0, 0, 0, {}});
}

bool DrawList::IsVisible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.x < c.Right() && r.Right() > c.x && r.y < c.Top() && r.Top() > c.y;
}

// Textures by id: an address can be reused by a new texture.
bool DrawList::Frame::SamePicture(const Frame& other) const {
    const auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    };
    if (renderer != other.renderer || !(output == other.output) || !(clear == other.clear) ||
        commands.size() != other.commands.size() || !sameBytes(vertices, other.vertices) ||
        !sameBytes(indices, other.indices))
        return false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command &a = commands[i], &b = other.commands[i];
        if (a.step != b.step || a.textureId != b.textureId || a.firstVertex != b.firstVertex ||
            a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
            !(a.clip == b.clip))
            return false;
    }
    return true;
}

bool DrawList::End() {
    while (!clips_.empty()) PopClip();
    const bool drawn = !frame_.SamePicture(last_) || !renderer_->ShowLastFrame();
    if (drawn) {
        renderer_->BeginFrame(frame_.clear);
        for (const Command& c : frame_.commands) {
            switch (c.step) {
            case Step::Draw:
                renderer_->DrawTriangles(c.texture, std::span(frame_.vertices).subspan(c.firstVertex, c.vertexCount),
                                         std::span(frame_.indices).subspan(c.firstIndex, c.indexCount));
                break;
            case Step::PushClip: renderer_->PushClip(c.clip); break;
            case Step::PopClip: renderer_->PopClip(); break;
            }
        }
        renderer_->EndFrame();
    }
    std::swap(frame_, last_);
    return drawn;
}

} // namespace tg
