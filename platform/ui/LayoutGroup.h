#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace tg {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object (those not ignoring layout), and
// tells its own parent how big the arrangement wants to be. Positions are
// measured from the top-left corner inside the padding. An axis is laid out
// again only when something it depends on changed (the own size, settings,
// children and their sizes), so a tween moving a child lasts until then.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    LayoutSizes LayoutSizesAlong(int axis) override { return sizes_[axis]; }
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis, bool force) override;

protected:
    // The values an axis's layout depends on, kept to compare with the next
    // frame's exactly.
    class Inputs {
    public:
        void Add(float v) { words_.push_back(std::bit_cast<std::uint32_t>(v)); }
        void Add(int v) { words_.push_back(static_cast<std::uint32_t>(v)); }
        void Add(bool v) { words_.push_back(v); }
        void Add(const void* p) {
            const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
            words_.push_back(static_cast<std::uint32_t>(address));
            words_.push_back(static_cast<std::uint32_t>(address >> 32));
        }
        void Clear() { words_.clear(); }
        bool operator==(const Inputs&) const = default;

    private:
        std::vector<std::uint32_t> words_;
    };

    // A child placed by the group, with its layout sizes as gathered this pass.
    struct Child {
        RectTransform* rect;
        LayoutSizes sizes[2];
    };

    virtual void CalculateAlong(int axis) = 0;
    virtual void SetAlong(int axis) = 0;
    virtual void AddSettings(Inputs& inputs) const = 0;

    const std::vector<Child>& RectChildren() const { return children_; }
    float PaddingAlong(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    // 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts along the axis, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child at pos from the top-left corner with the given size (in
    // the child's unscaled units), anchoring it there.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale = 1);

    LayoutSizes sizes_[2];

private:
    void GatherInputs(int axis, Inputs& out) const;

    std::vector<Child> children_;
    Inputs laidOut_[2]; // the inputs each axis was last laid out with; none before
};

} // namespace tg
