#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

#include <bit>

namespace tg {

void LayoutGroup::Hash::Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        value_ ^= (v >> (i * 8)) & 0xFF;
        value_ *= 1099511628211ull;
    }
}

void LayoutGroup::Hash::Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }

void LayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        children_.clear();
        for (const auto& child : Owner().Children())
            if (child->ActiveInHierarchy() && !child->IsDestroying() && !LayoutUtility::IgnoresLayout(*child))
                children_.push_back({&child->Transform(), {}});
    }
    for (Child& child : children_) child.sizes[axis] = LayoutUtility::Sizes(child.rect->Owner(), axis);
    CalculateAlong(axis);
}

std::uint64_t LayoutGroup::InputHash(int axis) const {
    Hash hash;
    hash.Add(axis);
    const Vector2 size = Transform().Size();
    hash.Add(size.x);
    hash.Add(size.y);
    for (float v : {padding.left, padding.right, padding.top, padding.bottom}) hash.Add(v);
    hash.Add(static_cast<int>(childAlignment));
    AddSettings(hash);
    for (const Child& child : children_) {
        hash.Add(static_cast<const void*>(child.rect));
        for (Vector2 v : {child.rect->pivot, child.rect->localScale, child.rect->Size()}) {
            hash.Add(v.x);
            hash.Add(v.y);
        }
        const LayoutSizes& s = child.sizes[axis];
        for (float v : {s.min, s.preferred, s.flexible}) hash.Add(v);
    }
    return hash.Value();
}

void LayoutGroup::SetLayout(int axis, bool force) {
    const std::uint64_t hash = InputHash(axis);
    if (!force && hash == lastHash_[axis]) return;
    SetAlong(axis);
    // The children as placed are the state to keep.
    lastHash_[axis] = InputHash(axis);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = LayoutUtility::Along(Transform().Size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
    // Anchored at the parent's left (x) or top (y) edge.
    LayoutUtility::Along(child.anchorMin, axis) = LayoutUtility::Along(child.anchorMax, axis) = axis == 0 ? 0.f : 1.f;
    LayoutUtility::Along(child.sizeDelta, axis) = size;
    const float pivot = LayoutUtility::Along(child.pivot, axis);
    LayoutUtility::Along(child.anchoredPosition, axis) =
        axis == 0 ? pos + size * pivot * scale : -pos - size * (1 - pivot) * scale;
}

} // namespace tg
