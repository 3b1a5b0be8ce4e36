#include "trainers/dictionary/RowList.h"

namespace tg {

void RowList::DestroyChildren(SceneObject& container) {
    for (const auto& child : container.Children())
        if (!child->IsDestroying()) Destroy(*child);
}

} // namespace tg
