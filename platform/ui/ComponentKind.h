#pragma once

#include "platform/engine/Component.h"

namespace tg {

// What a component is to the UI layer, worked out once per class. Every frame
// walks every object's components for layout and drawing, and a failing
// dynamic_cast across interfaces costs string compares; with this only the
// components that are the kind sought are cast.
class ComponentKind {
public:
    enum : unsigned {
        Graphic = 1u << 0,
        CanvasGroup = 1u << 1,
        Mask = 1u << 2,
        LayoutElement = 1u << 3,    // implements ILayoutElement
        LayoutController = 1u << 4, // implements ILayoutController
        LayoutOverride = 1u << 5,   // the LayoutElement component
    };

    static unsigned Of(const Component& component);

    // The component as T when it is of the kind, else null.
    template <typename T>
    static T* As(Component& component, unsigned kind) {
        return (Of(component) & kind) ? dynamic_cast<T*>(&component) : nullptr;
    }
};

} // namespace tg
