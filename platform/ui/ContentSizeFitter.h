#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutController.h"

namespace tg {

// Sizes its own rect to the min or preferred size of its layout elements (a
// layout group's content, a text): what makes scroll contents grow.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(int axis, bool force) override;
    bool ControlsOwnRect() const override { return true; }
};

} // namespace tg
