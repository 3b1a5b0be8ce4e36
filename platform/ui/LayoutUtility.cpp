#include "platform/ui/LayoutUtility.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

namespace tg {
namespace {

struct Best {
    float value = 0;
    int priority = INT_MIN;
    void Offer(float v, int p) {
        if (v < 0) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};

} // namespace

LayoutSizes LayoutUtility::Sizes(const SceneObject& object, int axis) {
    Best min, preferred, flexible;
    for (const auto& c : object.Components()) {
        auto* element = ComponentKind::As<ILayoutElement>(*c, ComponentKind::LayoutElement);
        if (!element || !c->Enabled() || !object.ActiveInHierarchy()) continue;
        const LayoutSizes s = element->LayoutSizesAlong(axis);
        const int priority = element->LayoutPriority();
        min.Offer(s.min, priority);
        preferred.Offer(s.preferred, priority);
        flexible.Offer(s.flexible, priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (auto* element = ComponentKind::As<LayoutElement>(*c, ComponentKind::LayoutOverride))
            return element->Enabled() && element->ignoreLayout;
    return false;
}

void LayoutUtility::SetSizeAlongAxis(RectTransform& rect, int axis, float size) {
    const float anchored = Along(rect.anchorMax, axis) - Along(rect.anchorMin, axis);
    Along(rect.sizeDelta, axis) = size - anchored * Along(rect.ParentSize(), axis);
}

} // namespace tg
