#include "platform/ui/DrawList.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace tg {
namespace {

// The whole pixels a shape from low to high may touch, with a pixel to spare
// for rounding; empty when it ends before it starts.
bool PixelSpan(float low, float high, float& start, float& length) {
    start = std::floor(low) - 1;
    length = std::ceil(high) + 1 - start;
    return length > 0;
}

void Grow(Rect& into, bool& any, const Rect& r) {
    if (r.Empty()) return;
    if (!any) {
        into = r;
        any = true;
        return;
    }
    const float left = std::min(into.x, r.x), top = std::min(into.y, r.y);
    into = {left, top, std::max(into.Right(), r.Right()) - left, std::max(into.Top(), r.Top()) - top};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

} // namespace

void DrawList::Begin(Renderer& renderer, Vector2 sceneSize, Color clear) {
    renderer_ = &renderer;
    clips_.clear();
    outputClips_.clear();
    frame_.renderer = &renderer;
    frame_.output = renderer.OutputSize();
    frame_.clear = clear;
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.commands.clear();
    frame_.fans.clear();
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
        commands.push_back({Step::Draw, texture, int(frame_.vertices.size()), 0, int(frame_.indices.size()), 0,
                            int(frame_.fans.size()), 0, {}});
    return commands.back();
}

void DrawList::AddFan(const Texture* texture, std::span<const Vertex> vertices) {
    const int count = static_cast<int>(vertices.size());
    if (count < 3) return;
    Command& batch = Batch(texture);
    const int base = batch.vertexCount;
    const int firstVertex = static_cast<int>(frame_.vertices.size()), firstIndex = static_cast<int>(frame_.indices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    Vertex* v = frame_.vertices.data() + firstVertex;
    v[0].position = ToOutput(v[0].position);
    Vector2 low = v[0].position, high = low;
    for (int i = 1; i < count; ++i) {
        const Vector2 p = v[i].position = ToOutput(v[i].position);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Fan& fan = frame_.fans.emplace_back(Fan{texture ? texture->Id() : 0, firstVertex, count, firstIndex,
                                            !outputClips_.empty(), outputClips_.empty() ? Rect{} : outputClips_.back(), {}});
    if (fan.clipped) {
        low = {std::max(low.x, fan.clip.x), std::max(low.y, fan.clip.y)};
        high = {std::min(high.x, fan.clip.Right()), std::min(high.y, fan.clip.Top())};
    }
    Rect& b = fan.bounds;
    if (!PixelSpan(low.x, high.x, b.x, b.width) || !PixelSpan(low.y, high.y, b.y, b.height)) b = {};
    frame_.indices.resize(frame_.indices.size() + 3 * static_cast<std::size_t>(count - 2));
    int* index = frame_.indices.data() + firstIndex;
    for (int i = 1; i + 1 < count; ++i, index += 3) {
        index[0] = base;
        index[1] = base + i;
        index[2] = base + i + 1;
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
    ++batch.fanCount;
}

void DrawList::PushClip(const Rect& sceneRect) {
    clips_.push_back(clips_.empty() ? sceneRect : clips_.back().Intersect(sceneRect));
    const Vector2 topLeft = ToOutput({sceneRect.x, sceneRect.Top()});
    const Rect output{topLeft.x, topLeft.y, sceneRect.width * scale_.x, sceneRect.height * scale_.y};
    outputClips_.push_back(outputClips_.empty() ? output : outputClips_.back().Intersect(output));
    frame_.commands.push_back({Step::PushClip, nullptr, 0, 0, 0, 0, 0, 0, output});
}

void DrawList::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    outputClips_.pop_back();
    frame_.commands.push_back({Step::PopClip, nullptr, 0, 0, 0, 0, 0, 0, {}});
}

bool DrawList::IsVisible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.x < c.Right() && r.Right() > c.x && r.y < c.Top() && r.Top() > c.y;
}

bool DrawList::Fan::SameAs(const Fan& other, const Vertex* vertices, const Vertex* otherVertices) const {
    return textureId == other.textureId && vertexCount == other.vertexCount && clipped == other.clipped &&
           (!clipped || clip == other.clip) &&
           std::memcmp(vertices + firstVertex, otherVertices + other.firstVertex, vertexCount * sizeof(Vertex)) == 0;
}

// Fans are drawn one after another, each under its own clip, so a pixel that
// no differing fan reaches comes out the same. The fans both frames start and
// end with are passed over; the rest are compared in place when they are as
// many, and all count otherwise.
DrawList::Change DrawList::ChangeFrom(const Frame& last, Rect& area) const {
    const Frame& now = frame_;
    if (now.renderer != last.renderer || !(now.output == last.output) || !(now.clear == last.clear))
        return Change::All;
    const std::vector<Fan>&a = now.fans, &b = last.fans;
    const Vertex *va = now.vertices.data(), *vb = last.vertices.data();
    const std::size_t n = a.size(), m = b.size();
    std::size_t p = 0, s = 0;
    while (p < n && p < m && a[p].SameAs(b[p], va, vb)) ++p;
    if (p == n && p == m) return Change::None;
    while (s < n - p && s < m - p && a[n - 1 - s].SameAs(b[m - 1 - s], va, vb)) ++s;
    Rect damage;
    bool any = false;
    if (n == m) {
        for (std::size_t i = p; i < n - s; ++i)
            if (!a[i].SameAs(b[i], va, vb)) {
                Grow(damage, any, a[i].bounds);
                Grow(damage, any, b[i].bounds);
            }
    } else {
        for (std::size_t i = p; i < n - s; ++i) Grow(damage, any, a[i].bounds);
        for (std::size_t i = p; i < m - s; ++i) Grow(damage, any, b[i].bounds);
    }
    const Rect screen{0, 0, now.output.x, now.output.y};
    area = damage.Intersect(screen);
    if (!any || area.Empty()) return Change::None;
    return area == screen ? Change::All : Change::Within;
}

void DrawList::Replay(const Rect* area) {
    for (const Command& c : frame_.commands) {
        switch (c.step) {
        case Step::Draw: {
            const auto vertices = std::span(frame_.vertices).subspan(c.firstVertex, c.vertexCount);
            if (!area) {
                renderer_->DrawTriangles(c.texture, vertices, std::span(frame_.indices).subspan(c.firstIndex, c.indexCount));
                break;
            }
            partIndices_.clear();
            for (int f = c.firstFan; f < c.firstFan + c.fanCount; ++f) {
                const Fan& fan = frame_.fans[f];
                if (!Overlap(fan.bounds, *area)) continue;
                const auto first = frame_.indices.begin() + fan.firstIndex;
                partIndices_.insert(partIndices_.end(), first, first + 3 * (fan.vertexCount - 2));
            }
            if (!partIndices_.empty()) renderer_->DrawTriangles(c.texture, vertices, partIndices_);
            break;
        }
        case Step::PushClip: renderer_->PushClip(c.clip); break;
        case Step::PopClip: renderer_->PopClip(); break;
        }
    }
}

bool DrawList::End() {
    while (!clips_.empty()) PopClip();
    Rect area;
    const Change change = ChangeFrom(last_, area);
    bool drawn = true;
    if (change == Change::None && renderer_->ShowLastFrame()) {
        drawn = false;
    } else if (change == Change::Within && renderer_->BeginFrameWithin(frame_.clear, area)) {
        Replay(&area);
        renderer_->EndFrame();
    } else {
        renderer_->BeginFrame(frame_.clear);
        Replay(nullptr);
        renderer_->EndFrame();
    }
    std::swap(frame_, last_);
    return drawn;
}

} // namespace tg
