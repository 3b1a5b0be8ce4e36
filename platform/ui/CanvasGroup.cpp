#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ComponentKind.h"

namespace tg {
namespace {

// The enabled group on one object, if any.
const CanvasGroup* GroupOn(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (auto* group = ComponentKind::As<CanvasGroup>(*c, ComponentKind::CanvasGroup); group && group->Enabled())
            return group;
    return nullptr;
}

} // namespace

bool CanvasGroup::IsRaycastLocationValid(Vector2, const SceneObject& target) const {
    // A group below this one that ignores its parents shields the target.
    for (const SceneObject* o = &target; o && o != &Owner(); o = o->Parent())
        if (const CanvasGroup* group = GroupOn(*o); group && group->ignoreParentGroups) return true;
    return blocksRaycasts;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = GroupOn(*o);
        if (!group) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

} // namespace tg
