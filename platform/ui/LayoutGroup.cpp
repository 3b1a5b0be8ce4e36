#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"


namespace tg {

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

void LayoutGroup::GatherInputs(int axis, Inputs& out) const {
    out.Clear();
    const Rect own = Transform().LocalRect();
    out.Add(own.width);
    out.Add(own.height);
    for (float v : {padding.left, padding.right, padding.top, padding.bottom}) out.Add(v);
    out.Add(static_cast<int>(childAlignment));
    AddSettings(out);
    for (const Child& child : children_) {
        out.Add(static_cast<const void*>(child.rect));
        for (Vector2 v : {child.rect->pivot, child.rect->localScale, child.rect->LocalRectWithin(own).Size()}) {
            out.Add(v.x);
            out.Add(v.y);
        }
        const LayoutSizes& s = child.sizes[axis];
        for (float v : {s.min, s.preferred, s.flexible}) out.Add(v);
    }
}

void LayoutGroup::SetLayout(int axis, bool force) {
    // Compared before anything is placed, so layouts nested in SetAlong may
    // use it too.
    static Inputs now;
    GatherInputs(axis, now);
    if (!force && now == laidOut_[axis]) return;
    SetAlong(axis);
    // The children as placed are the state to keep.
    GatherInputs(axis, laidOut_[axis]);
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
