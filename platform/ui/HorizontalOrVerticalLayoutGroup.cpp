#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

namespace tg {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Child& child, int axis, const Rect& own) const {
    LayoutSizes s;
    if (Controls(axis)) {
        s = child.sizes[axis];
    } else {
        const float size = LayoutUtility::Along(child.rect->LocalRectWithin(own).Size(), axis);
        s = {size, size, 0};
    }
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
    return (axis == 0 ? childScaleWidth : childScaleHeight) ? LayoutUtility::Along(child.localScale, axis) : 1.f;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlong(int axis) {
    const float pad = PaddingAlong(axis);
    const bool across = vertical_ != (axis == 1); // the axis the children do not follow each other on
    float min = pad, preferred = pad, flexible = 0;
    const Rect own = Transform().LocalRect();
    for (const Child& child : RectChildren()) {
        const LayoutSizes s = ChildSizes(child, axis, own);
        const float scale = ChildScale(*child.rect, axis);
        if (across) {
            min = std::max(min, s.min * scale + pad);
            preferred = std::max(preferred, s.preferred * scale + pad);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min * scale + spacing;
            preferred += s.preferred * scale + spacing;
            flexible += s.flexible;
        }
    }
    if (!across && !RectChildren().empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    sizes_[axis] = {min, std::max(min, preferred), flexible};
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
    const Rect ownRect = Transform().LocalRect();
    const float size = LayoutUtility::Along(ownRect.Size(), axis);
    const bool control = Controls(axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    auto place = [&](RectTransform& child, float pos, float childSize, float scale) {
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float own = LayoutUtility::Along(child.LocalRectWithin(ownRect).Size(), axis);
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, own, scale);
        }
    };
    if (across) {
        const float inner = size - PaddingAlong(axis);
        for (const Child& child : RectChildren()) {
            const LayoutSizes s = ChildSizes(child, axis, ownRect);
            const float scale = ChildScale(*child.rect, axis);
            // At least min even when that exceeds the upper bound.
            const float upper = s.flexible > 0 ? size : s.preferred;
            const float required = inner < s.min ? s.min : std::min(inner, upper);
            place(*child.rect, StartOffset(axis, required * scale), required, scale);
        }
        return;
    }
    const LayoutSizes& total = sizes_[axis];
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    const float minToPreferred =
        total.min != total.preferred ? std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f) : 0.f;
    for (const Child& child : RectChildren()) {
        const LayoutSizes s = ChildSizes(child, axis, ownRect);
        const float scale = ChildScale(*child.rect, axis);
        const float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        place(*child.rect, pos, childSize, scale);
        pos += childSize * scale + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AddSettings(Inputs& inputs) const {
    inputs.Add(spacing);
    for (bool b : {vertical_, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
                   childScaleWidth, childScaleHeight})
        inputs.Add(b);
}

} // namespace tg
