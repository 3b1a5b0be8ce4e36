#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

namespace tg {

void ContentSizeFitter::SetLayout(int axis, bool) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::Sizes(Owner(), axis);
    LayoutUtility::SetSizeAlongAxis(Transform(), axis, fit == Fit::MinSize ? sizes.min : sizes.preferred);
}

} // namespace tg
