#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace tg {

// Overrides the sizes layout groups see for its object; a negative value
// leaves that size to the object's other layout elements.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    LayoutSizes LayoutSizesAlong(int axis) override {
        return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                         : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
    }
    int LayoutPriority() const override { return layoutPriority; }
};

} // namespace tg
