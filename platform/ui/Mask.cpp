#include "platform/ui/Mask.h"

#include "platform/engine/RectTransform.h"

namespace tg {

bool Mask::IsRaycastLocationValid(Vector2 point, const SceneObject&) const {
    return Transform().ContainsWorldPoint(point);
}

} // namespace tg
