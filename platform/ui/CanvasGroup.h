#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"

namespace tg {

class SceneObject;

// Settings for a whole subtree: alpha multiplies every graphic below, and the
// subtree can be made non-interactable or transparent to the pointer. A group
// that ignores parent groups is not affected by the groups above it.
class CanvasGroup : public Component, public IRaycastFilter {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 point, const SceneObject& target) const override;

    // Whether the groups enclosing the object (its own included) let it interact.
    static bool AllowsInteraction(const SceneObject& object);
};

} // namespace tg
