#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <functional>

namespace tg {

// A neighbour's dialog as the shell drives it: the scene's one live popup,
// shown with the popup's own arguments. Empty when the neighbour is not there.
// The event pointers are valid while `popup` reads live.
template <typename... ShowArgs>
struct NeighbourPopup {
    Ref<Component> popup;
    std::function<void(ShowArgs...)> Show;
    std::function<void()> Hide;
    Event<>* OnHide = nullptr;
    Event<>* OnStartExam = nullptr; // the invitations' start button
    // What the start popups' tutorials point at.
    Ref<SceneObject> priceLabel, pricePanel, startButton;

    explicit operator bool() const { return static_cast<bool>(popup); }

    // The face of a popup class with Show(ShowArgs...), Hide() and OnHide.
    template <typename P>
    static NeighbourPopup Of(P& made) {
        Ref<P> ref(&made);
        NeighbourPopup face;
        face.popup = ref;
        face.Show = [ref](ShowArgs... args) {
            if (ref) ref->Show(args...);
        };
        face.Hide = [ref] {
            if (ref) ref->Hide();
        };
        face.OnHide = &made.OnHide;
        return face;
    }
};

} // namespace tg
