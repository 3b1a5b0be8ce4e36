#pragma once

namespace tg {

// Sizes a layout element asks for along one axis; a negative value is unset.
struct LayoutSizes {
    float min = -1, preferred = -1, flexible = -1;
    constexpr bool operator==(const LayoutSizes&) const = default;
};

// A component that tells layout groups and fitters how big its object wants to
// be (texts, images, layout groups, LayoutElement overrides). Along each axis
// and each property the highest priority with a set value wins; equal
// priorities take the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Axis 0 is the width, 1 the height.
    virtual LayoutSizes LayoutSizesAlong(int axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

} // namespace tg
