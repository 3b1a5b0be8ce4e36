#include "shell/tutorial/Membrane.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "shell/tutorial/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tg {
namespace {

float TexelAlpha(const Texture& texture, int x, int y) {
    return (*texture.Pixels())[(static_cast<std::size_t>(y) * texture.Width() + x) * 4 + 3] / 255.f;
}

// Bilinear over texel centres, clamped to the region (texture pixels from the
// top-left) so that a sprite of an atlas never reads its neighbours.
float SampleBilinear(const Texture& image, const Rect& region, float u, float v) {
    const int left = std::clamp(static_cast<int>(region.x), 0, image.Width() - 1);
    const int top = std::clamp(static_cast<int>(region.y), 0, image.Height() - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(region.Right())) - 1, left, image.Width() - 1);
    const int bottom = std::clamp(static_cast<int>(std::ceil(region.Top())) - 1, top, image.Height() - 1);
    const float fx = region.x + u * region.width - 0.5f;
    const float fy = region.y + (1 - v) * region.height - 0.5f; // rows run from the top
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const auto column = [&](float x) { return std::clamp(static_cast<int>(x), left, right); };
    const auto row = [&](float y) { return std::clamp(static_cast<int>(y), top, bottom); };
    const float upper = Lerp(TexelAlpha(image, column(x0), row(y0)), TexelAlpha(image, column(x0 + 1), row(y0)), fx - x0);
    const float lower =
        Lerp(TexelAlpha(image, column(x0), row(y0 + 1)), TexelAlpha(image, column(x0 + 1), row(y0 + 1)), fx - x0);
    return Lerp(upper, lower, fy - y0);
}

} // namespace

void Membrane::Awake() {
    if (Image* own = Owner().GetComponent<Image>()) own->raycastTarget = true;
    if (!memberaneHole) return;
    memberaneHole->raycastTarget = false;
    texture = memberaneHole->sprite.texture;
    spriteRect_ = memberaneHole->sprite.PixelRect();
    holeRectTransform = &memberaneHole->Transform();
}

bool Membrane::IsRaycastLocationValid(Vector2 point, const SceneObject&) const {
    if (!memberaneHole || !holeRectTransform) return true;
    const Affine2D toWorld = holeRectTransform->LocalToWorld();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) { // a hole scaled to nothing
        Log::Debug("cannot get pointer position");
        return true;
    }
    const Vector2 local = toWorld.Inverse().Apply(point);
    const Rect hole = holeRectTransform->LocalRect();
    if (local.x < hole.x || local.x > hole.Right() || local.y < hole.y || local.y > hole.Top()) {
        Log::Debug("pointer not inside hole");
        return true;
    }
    if (raycastThreshold == 0) return false;

    const float u = hole.width > 0 ? (local.x - hole.x) / hole.width : 0;
    const float v = hole.height > 0 ? (local.y - hole.y) / hole.height : 0;
    const std::optional<float> alpha = HoleAlpha(u, v);
    if (!alpha) {
        Log::Error(Format::Str("Raycast Threshold greater than 0 can't be used on "
                               "Soft Mask with texture '{0}' because it's not readable. You can make the texture "
                               "readable in the Texture Import Settings.",
                               memberaneHole->Owner().Name()));
        return true;
    }
    const bool result = *alpha < raycastThreshold;
    Log::Debug(Format::Str("result {0} with alpha {1}", result, *alpha));
    return result;
}

std::optional<float> Membrane::HoleAlpha(float u, float v) const {
    if (!texture || !texture->Pixels() || spriteRect_.Empty()) return std::nullopt;
    return SampleBilinear(*texture, spriteRect_, u, v);
}

void Membrane::OnPointerClick(PointerEventData& eventData) {
    SceneObject* parent = Owner().Parent();
    std::vector<TutorialPointer*> pointers;
    (parent ? *parent : Owner()).GetComponentsInChildren(pointers);
    for (TutorialPointer* pointer : pointers)
        if (pointer->Enabled() && pointer->Transform().ContainsWorldPoint(eventData.position)) pointer->OnClick.Invoke();
}

} // namespace tg
