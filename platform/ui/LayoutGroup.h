#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"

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
    // FNV-1a over the values an axis's layout depends on.
    class Hash {
    public:
        void Add(float v);
        void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<unsigned>(v))); }
        void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
        void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
        void Add(std::uint64_t v);
        std::uint64_t Value() const { return value_; }

    private:
        std::uint64_t value_ = 14695981039346656037ull;
    };

    // A child placed by the group, with its layout sizes as gathered this pass.
    struct Child {
        RectTransform* rect;
        LayoutSizes sizes[2];
    };

    virtual void CalculateAlong(int axis) = 0;
    virtual void SetAlong(int axis) = 0;
    virtual void AddSettings(Hash& hash) const = 0;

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
    std::uint64_t InputHash(int axis) const;

    std::vector<Child> children_;
    std::uint64_t lastHash_[2] = {0, 0};
};

} // namespace tg
