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
    frame_.commands.clear();
    frame_.fans.clear();
    sceneHeight_ = sceneSize.y;
    const Vector2 output = frame_.output;
    scale_ = sceneSize.x > 0 && sceneSize.y > 0 && output.x > 0 && output.y > 0
                 ? Vector2{output.x / sceneSize.x, output.y / sceneSize.y}
                 : Vector2{1, 1};
    FindReach();
}

Vector2 DrawList::ToOutput(Vector2 p) const { return {p.x * scale_.x, (sceneHeight_ - p.y) * scale_.y}; }

DrawList::Command& DrawList::Batch(const Texture* texture, int firstVertex) {
    auto& commands = frame_.commands;
    if (commands.empty() || commands.back().step != Step::Draw || commands.back().texture != texture)
        commands.push_back({Step::Draw, texture, firstVertex, 0, int(frame_.fans.size()), 0, {}});
    return commands.back();
}

bool DrawList::Reach(Vector2 low, Vector2 high, Rect& bounds) const {
    if (!outputClips_.empty()) {
        const Rect& clip = outputClips_.back();
        low = {std::max(low.x, clip.x), std::max(low.y, clip.y)};
        high = {std::min(high.x, clip.Right()), std::min(high.y, clip.Top())};
    }
    return PixelSpan(low.x, high.x, bounds.x, bounds.width) && PixelSpan(low.y, high.y, bounds.y, bounds.height) &&
           Overlap(bounds, {0, 0, frame_.output.x, frame_.output.y});
}

// Looser than Reach, without its rounding: the whole pixels a shape may touch
// lie within two pixels of it, and the scene's rectangle has one to spare.
void DrawList::FindReach() {
    Rect within{0, 0, frame_.output.x, frame_.output.y};
    if (!outputClips_.empty()) within = within.Intersect(outputClips_.back());
    const float left = (within.x - 3) / scale_.x, right = (within.Right() + 3) / scale_.x;
    const float top = sceneHeight_ - (within.y - 3) / scale_.y, bottom = sceneHeight_ - (within.Top() + 3) / scale_.y;
    reach_ = {left, bottom, right - left, top - bottom};
}

bool DrawList::CanShow(const Affine2D& toWorld, const Rect& rect) const {
    const Vector2 corners[4] = {{rect.x, rect.y}, {rect.x, rect.Top()}, {rect.Right(), rect.Top()}, {rect.Right(), rect.y}};
    Vector2 low = toWorld.Apply(corners[0]), high = low;
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = toWorld.Apply(corners[i]);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return low.x < reach_.Right() && high.x > reach_.x && low.y < reach_.Top() && high.y > reach_.y;
}

void DrawList::AddFan(const Texture* texture, std::span<const Vertex> vertices) {
    const int count = static_cast<int>(vertices.size());
    if (count < 3) return;
    const int firstVertex = static_cast<int>(frame_.vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    Vertex* v = frame_.vertices.data() + firstVertex;
    v[0].position = ToOutput(v[0].position);
    Vector2 low = v[0].position, high = low;
    for (int i = 1; i < count; ++i) {
        const Vector2 p = v[i].position = ToOutput(v[i].position);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    Rect bounds;
    // Nothing of it can show: it is not drawn, and it differs from nothing.
    if (!Reach(low, high, bounds)) {
        frame_.vertices.resize(firstVertex);
        return;
    }
    Command& batch = Batch(texture, firstVertex);
    const bool clipped = !outputClips_.empty();
    frame_.fans.push_back({texture ? texture->Id() : 0, texture, firstVertex, count, clipped,
                           clipped ? outputClips_.back() : Rect{}, bounds});
    batch.vertexCount += count;
    ++batch.fanCount;
}

void DrawList::PushClip(const Rect& sceneRect) {
    clips_.push_back(clips_.empty() ? sceneRect : clips_.back().Intersect(sceneRect));
    const Vector2 topLeft = ToOutput({sceneRect.x, sceneRect.Top()});
    const Rect output{topLeft.x, topLeft.y, sceneRect.width * scale_.x, sceneRect.height * scale_.y};
    outputClips_.push_back(outputClips_.empty() ? output : outputClips_.back().Intersect(output));
    FindReach();
    frame_.commands.push_back({Step::PushClip, nullptr, 0, 0, 0, 0, output});
}

void DrawList::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    outputClips_.pop_back();
    FindReach();
    frame_.commands.push_back({Step::PopClip, nullptr, 0, 0, 0, 0, {}});
}

bool DrawList::IsVisible(const Rect& r) const {
    if (clips_.empty()) return true;
    const Rect& c = clips_.back();
    return r.x < c.Right() && r.Right() > c.x && r.y < c.Top() && r.Top() > c.y;
}

bool DrawList::Fan::SameAs(const Fan& other, const Vertex* vertices, const Vertex* otherVertices,
                           const Renderer& renderer) const {
    if (textureId != other.textureId || vertexCount != other.vertexCount || clipped != other.clipped ||
        (clipped && !(clip == other.clip)))
        return false;
    if (std::memcmp(vertices + firstVertex, otherVertices + other.firstVertex, vertexCount * sizeof(Vertex)) == 0)
        return true;
    if (vertexCount != 4) return false;
    // The last frame's texture is this one, by its id.
    const PixelQuad* drawn = PixelQuadOf(vertices, texture, renderer);
    const PixelQuad* before = drawn ? other.PixelQuadOf(otherVertices, texture, renderer) : nullptr;
    return before && *drawn == *before;
}

const PixelQuad* DrawList::Fan::PixelQuadOf(const Vertex* vertices, const Texture* of, const Renderer& renderer) const {
    if (pixelQuadFound == 0)
        pixelQuadFound = renderer.FindPixelQuad(of, std::span<const Vertex, 4>(vertices + firstVertex, 4), pixelQuad) ? 1 : -1;
    return pixelQuadFound > 0 ? &pixelQuad : nullptr;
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
    while (p < n && p < m && a[p].SameAs(b[p], va, vb, *now.renderer)) ++p;
    if (p == n && p == m) return Change::None;
    while (s < n - p && s < m - p && a[n - 1 - s].SameAs(b[m - 1 - s], va, vb, *now.renderer)) ++s;
    Rect damage;
    bool any = false;
    if (n == m) {
        for (std::size_t i = p; i < n - s; ++i)
            if (!a[i].SameAs(b[i], va, vb, *now.renderer)) {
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
            const auto drawTriangles = [&] {
                if (!indices_.empty()) renderer_->DrawTriangles(c.texture, vertices, indices_);
                indices_.clear();
            };
            indices_.clear();
            for (int f = c.firstFan; f < c.firstFan + c.fanCount; ++f) {
                const Fan& fan = frame_.fans[f];
                if (area && !Overlap(fan.bounds, *area)) continue;
                // A quad compared on its pixels is drawn as found, after what came before it.
                if (fan.pixelQuadFound > 0) {
                    drawTriangles();
                    renderer_->DrawPixelQuad(c.texture, fan.pixelQuad);
                    continue;
                }
                const int base = fan.firstVertex - c.firstVertex;
                for (int i = 1; i + 1 < fan.vertexCount; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
            }
            drawTriangles();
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
