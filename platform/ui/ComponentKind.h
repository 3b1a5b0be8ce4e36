#pragma once

#include "platform/engine/Component.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tg {

// What a component is to the UI layer, worked out once per class. Every frame
// walks every object's components for layout and drawing several times, and a
// dynamic_cast across interfaces costs string compares: per class, the kinds
// and where each kind's base lies in the object are learned once, with
// dynamic_cast, and then found in a small table by the class's type_info.
class ComponentKind {
    static constexpr int Kinds = 6;
    static constexpr std::size_t Slots = 64;
    struct Entry {
        const std::type_info* type = nullptr;
        unsigned kind = 0;
        // From the Component base to each kind's base.
        std::ptrdiff_t offsets[Kinds] = {};
    };

public:
    enum : unsigned {
        Graphic = 1u << 0,
        CanvasGroup = 1u << 1,
        Mask = 1u << 2,
        LayoutElement = 1u << 3,    // implements ILayoutElement
        LayoutController = 1u << 4, // implements ILayoutController
        LayoutOverride = 1u << 5,   // the LayoutElement component
    };

    static unsigned Of(const Component& component) { return Find(component).kind; }

    // A component with its kinds, found once for code that asks for several.
    class Found {
    public:
        unsigned Kind() const { return entry_->kind; }
        // The component as T when it is of the kind (one of the bits above,
        // the one T stands for), else null.
        template <typename T>
        T* As(unsigned kind) const {
            if (!(entry_->kind & kind)) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component_) + entry_->offsets[std::countr_zero(kind)]);
        }

    private:
        friend class ComponentKind;
        Found(Component& component, const Entry& entry) : component_(&component), entry_(&entry) {}
        Component* component_;
        const Entry* entry_;
    };
    static Found Look(Component& component) { return {component, Find(component)}; }

    template <typename T>
    static T* As(Component& component, unsigned kind) {
        return Look(component).As<T>(kind);
    }

private:
    static const Entry& Find(const Component& component) {
        const std::type_info* type = &typeid(component);
        const Entry& entry = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
        return entry.type == type ? entry : Learn(component, type);
    }
    static const Entry& Learn(const Component& component, const std::type_info* type);

    // The classes met last, by the address of their type_info; a class seen
    // through two copies of its type_info gets two entries, both right.
    static Entry recent_[Slots];
};

inline ComponentKind::Entry ComponentKind::recent_[ComponentKind::Slots];

} // namespace tg
