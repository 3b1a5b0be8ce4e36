#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/ILayoutController.h"

#include <vector>

namespace tg {
namespace {

// Parents before children; on one object, controllers of the own rect first.
void Collect(SceneObject& object, std::vector<ILayoutController*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    const std::size_t first = out.size();
    std::size_t own = 0;
    for (const auto& c : object.Components())
        if (auto* controller = ComponentKind::As<ILayoutController>(*c, ComponentKind::LayoutController); controller && c->Enabled()) {
            if (controller->ControlsOwnRect()) out.insert(out.begin() + std::ptrdiff_t(first + own++), controller);
            else out.push_back(controller);
        }
    for (const auto& child : object.Children()) Collect(*child, out);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root.Owner(), true); }

void LayoutRebuilder::Rebuild(SceneObject& root, bool force) {
    // The list's storage is kept between frames; a nested rebuild (a
    // controller forcing one) finds the cache taken and makes its own.
    static std::vector<ILayoutController*> cache;
    std::vector<ILayoutController*> controllers;
    controllers.swap(cache);
    controllers.clear();
    Collect(root, controllers);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) (*it)->CalculateLayoutInput(axis);
        for (ILayoutController* controller : controllers) controller->SetLayout(axis, force);
    }
    controllers.swap(cache);
}

} // namespace tg
