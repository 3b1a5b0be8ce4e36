#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/LayoutGroup.h"

namespace tg {

// Children in a row or a column with spacing between them. Along the other
// axis each child fills the inner height (or width) up to its preferred size,
// or all of it when flexible. A group that controls the children's size gives
// each its min to preferred size by the room there is, and shares the rest by
// flexible size; force-expanded children count as flexible 1 at least. A group
// that does not control sizes places the children at their own sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    // Whether the children's scale counts for the space they take.
    bool childScaleWidth = false, childScaleHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateAlong(int axis) override;
    void SetAlong(int axis) override;
    void AddSettings(Inputs& inputs) const override;

private:
    // own: this object's rect, which the children's sizes are measured in.
    LayoutSizes ChildSizes(const Child& child, int axis, const Rect& own) const;
    float ChildScale(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }

    bool vertical_;
};

} // namespace tg
