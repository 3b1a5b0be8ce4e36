#include "platform/ui/ComponentKind.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"

#include <typeinfo>
#include <unordered_map>

namespace tg {

unsigned ComponentKind::Of(const Component& component) {
    // Keyed by the type_info's address: a class seen through two copies of its
    // type_info gets two entries, both right.
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    const std::type_info* type = &typeid(component);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    const Component* c = &component;
    unsigned kind = 0;
    if (dynamic_cast<const tg::Graphic*>(c)) kind |= Graphic;
    if (dynamic_cast<const tg::CanvasGroup*>(c)) kind |= CanvasGroup;
    if (dynamic_cast<const tg::Mask*>(c)) kind |= Mask;
    if (dynamic_cast<const ILayoutElement*>(c)) kind |= LayoutElement;
    if (dynamic_cast<const ILayoutController*>(c)) kind |= LayoutController;
    if (dynamic_cast<const tg::LayoutElement*>(c)) kind |= LayoutOverride;
    kinds.emplace(type, kind);
    return kind;
}

} // namespace tg
