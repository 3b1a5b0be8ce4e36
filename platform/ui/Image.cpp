#include "platform/ui/Image.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tg {

// Maps points of the rect to scene space and texture coordinates.
struct Image::Mesh {
    DrawList& list;
    const Texture* texture;
    Affine2D toWorld;
    Color color;
    Rect uv; // texture coordinates of the sprite: x, y at its top-left

    // A vertex at local point p, whose place in the sprite is fraction f (y up).
    Vertex At(Vector2 p, Vector2 f) const {
        return {toWorld.Apply(p), color, {uv.x + f.x * uv.width, uv.y + (1 - f.y) * uv.height}};
    }
    // A vertex at fraction f of the rect r.
    Vertex In(const Rect& r, Vector2 f) const { return At({r.x + f.x * r.width, r.y + f.y * r.height}, f); }
    void Quad(const Rect& r, Vector2 f0, Vector2 f1) const {
        const std::array<Vertex, 4> v{In(r, f0), In(r, {f0.x, f1.y}), In(r, f1), In(r, {f1.x, f0.y})};
        list.AddFan(texture, v);
    }
};

void Image::Draw(DrawList& list, float alpha, const Placement& at) {
    // Every shape of an image lies within its rect.
    if (!list.CanShow(at.toWorld, at.rect)) return;
    Mesh mesh{list, sprite.texture.get(), at.toWorld, DrawColor(alpha), {0, 0, 1, 1}};
    if (sprite) {
        const Rect px = sprite.PixelRect();
        const float w = static_cast<float>(sprite.texture->Width()), h = static_cast<float>(sprite.texture->Height());
        mesh.uv = {px.x / w, px.y / h, px.width / w, px.height / h};
    }
    const Rect& rect = at.rect;
    switch (type) {
    case Type::Simple: DrawSimple(mesh, rect); break;
    case Type::Sliced:
        if (sprite && !sprite.border.Empty())
            DrawSliced(mesh, rect);
        else
            DrawSimple(mesh, rect);
        break;
    case Type::Filled: DrawFilled(mesh, rect); break;
    }
}

Rect Image::AspectRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || rect.Empty()) return rect;
    const Vector2 size = sprite.Size();
    if (size.x <= 0 || size.y <= 0) return rect;
    const Vector2 pivot = Transform().pivot;
    const float spriteRatio = size.x / size.y;
    Rect r = rect;
    if (spriteRatio > rect.width / rect.height) {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::DrawSimple(Mesh& mesh, const Rect& rect) const {
    const Rect r = AspectRect(rect);
    const Rect hole = CutOutRect().Intersect(r);
    if (hole.Empty()) {
        mesh.Quad(r, {0, 0}, {1, 1});
        return;
    }
    // Up to four bands around the hole: below, above, left and right of it.
    const auto fx = [&](float x) { return (x - r.x) / r.width; };
    const auto fy = [&](float y) { return (y - r.y) / r.height; };
    const auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) mesh.Quad(r, {fx(x0), fy(y0)}, {fx(x1), fy(y1)});
    };
    band(r.x, r.y, r.Right(), hole.y);
    band(r.x, hole.Top(), r.Right(), r.Top());
    band(r.x, hole.y, hole.x, hole.Top());
    band(hole.Right(), hole.y, r.Right(), hole.Top());
}

Rect Image::CutOutRect() const {
    if (!cutOut || !cutOut->ActiveInHierarchy()) return {};
    Vector2 corners[4];
    cutOut->Transform().WorldCorners(corners);
    const Affine2D toLocal = Transform().LocalToWorld().Inverse();
    Vector2 low = toLocal.Apply(corners[0]), high = low;
    for (const Vector2& corner : corners) {
        const Vector2 p = toLocal.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Image::DrawSliced(Mesh& mesh, const Rect& r) const {
    const SpriteBorder& b = sprite.border;
    const Rect px = sprite.PixelRect();
    float left = b.left / sprite.pixelsPerUnit, right = b.right / sprite.pixelsPerUnit;
    float bottom = b.bottom / sprite.pixelsPerUnit, top = b.top / sprite.pixelsPerUnit;
    // A rect smaller than its borders shrinks them evenly.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.Right() - right, r.Right()};
    const float ys[4] = {r.y, r.y + bottom, r.Top() - top, r.Top()};
    // Fractions of the sprite at the same lines.
    const float fx[4] = {0, b.left / px.width, 1 - b.right / px.width, 1};
    const float fy[4] = {0, b.bottom / px.height, 1 - b.top / px.height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const std::array<Vertex, 4> v{
                mesh.At({xs[i], ys[j]}, {fx[i], fy[j]}), mesh.At({xs[i], ys[j + 1]}, {fx[i], fy[j + 1]}),
                mesh.At({xs[i + 1], ys[j + 1]}, {fx[i + 1], fy[j + 1]}), mesh.At({xs[i + 1], ys[j]}, {fx[i + 1], fy[j]})};
            mesh.list.AddFan(mesh.texture, v);
        }
}

namespace {

// Where a ray from the centre at `degrees` leaves the unit square, as a fraction.
Vector2 SquareEdge(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    const float k = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * k, 0.5f + s * k};
}

} // namespace

void Image::DrawFilled(Mesh& mesh, const Rect& rect) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    const Rect r = AspectRect(rect);
    switch (fillMethod) {
    case FillMethod::Horizontal:
        if (fillOrigin == Right)
            mesh.Quad(r, {1 - amount, 0}, {1, 1});
        else
            mesh.Quad(r, {0, 0}, {amount, 1});
        return;
    case FillMethod::Vertical:
        if (fillOrigin == Top)
            mesh.Quad(r, {0, 1 - amount}, {1, 1});
        else
            mesh.Quad(r, {0, 0}, {1, amount});
        return;
    case FillMethod::Radial360: break;
    }
    // A fan from the centre through the start edge point, the corners passed
    // and the end edge point; corners of the square lie at 45 + 90k degrees.
    static constexpr float StartAngle[4] = {-90, 0, 90, 180};
    const float start = StartAngle[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 360;
    std::array<Vertex, 8> v;
    std::size_t n = 0;
    v[n++] = mesh.In(r, {0.5f, 0.5f});
    v[n++] = mesh.In(r, SquareEdge(start));
    // The first corner strictly beyond the start, in the sweep direction.
    float corner = direction > 0 ? 45 + 90 * (std::floor((start - 45) / 90) + 1)
                                 : 45 + 90 * (std::ceil((start - 45) / 90) - 1);
    for (; (corner - start) * direction < sweep; corner += 90 * direction) v[n++] = mesh.In(r, SquareEdge(corner));
    v[n++] = mesh.In(r, SquareEdge(start + sweep * direction));
    mesh.list.AddFan(mesh.texture, std::span<const Vertex>(v.data(), n));
}

LayoutSizes Image::LayoutSizesAlong(int axis) {
    float preferred = 0;
    if (sprite) {
        if (type == Type::Sliced) {
            const SpriteBorder& b = sprite.border;
            preferred = (axis == 0 ? b.left + b.right : b.bottom + b.top) / sprite.pixelsPerUnit;
        } else {
            preferred = axis == 0 ? sprite.Size().x : sprite.Size().y;
        }
    }
    return {0, preferred, -1};
}

} // namespace tg
