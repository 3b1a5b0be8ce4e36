/*
 * Clears row containers by marking their children for destruction, passing over those already
 * marked so that they don't use up the limit.
 */
#include "trainers/dictionary/RowList.h"

namespace tg {

int RowList::DestroyChildren(SceneObject& container, int limit) {
    int destroyed = 0;
    for (const auto& child : container.Children()) {
        // The default limit of -1 never equals the count, so it means no limit.
        if (destroyed == limit) break;
        if (child->IsDestroying()) continue;
        Destroy(*child);
        ++destroyed;
    }
    return destroyed;
}

} // namespace tg
