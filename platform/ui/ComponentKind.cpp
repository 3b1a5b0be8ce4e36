#include "platform/ui/ComponentKind.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"

#include <unordered_map>

namespace tg {
namespace {

template <typename T>
void LearnKind(const Component& c, unsigned bit, unsigned& kind, std::ptrdiff_t* offsets) {
    const T* base = dynamic_cast<const T*>(&c);
    if (!base) return;
    kind |= bit;
    offsets[std::countr_zero(bit)] = reinterpret_cast<const char*>(base) - reinterpret_cast<const char*>(&c);
}

} // namespace

const ComponentKind::Entry& ComponentKind::Learn(const Component& component, const std::type_info* type) {
    // Every class met, for when two classes take turns in one slot.
    static std::unordered_map<const std::type_info*, Entry> known;
    auto [it, isNew] = known.try_emplace(type);
    Entry& entry = it->second;
    if (isNew) {
        entry.type = type;
        LearnKind<tg::Graphic>(component, Graphic, entry.kind, entry.offsets);
        LearnKind<tg::CanvasGroup>(component, CanvasGroup, entry.kind, entry.offsets);
        LearnKind<tg::Mask>(component, Mask, entry.kind, entry.offsets);
        LearnKind<ILayoutElement>(component, LayoutElement, entry.kind, entry.offsets);
        LearnKind<ILayoutController>(component, LayoutController, entry.kind, entry.offsets);
        LearnKind<tg::LayoutElement>(component, LayoutOverride, entry.kind, entry.offsets);
    }
    Entry& slot = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
    slot = entry;
    return slot;
}

} // namespace tg
