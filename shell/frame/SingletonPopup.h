#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/CreateSingleInstance.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

// Base of every dialog: one live popup of class T per scene, made from a
// template under a layer. TButton is any component with an `Event<> onClick`.
template <typename T, typename TButton = ButtonAnimated>
class SingletonPopup : public Component {
public:
    // Set only by CreateInstance; reads as absent once its scene is gone.
    static inline Ref<T> instance;

    Ref<TButton> membraneButton; // the backdrop behind the dialog
    Ref<TButton> closeButton;
    bool closeOnMembraneClick = true;
    Event<> OnClose; // after the close button has hidden the popup
    Event<> OnHide;  // after every hide

    // The live popup, or a new one built from the template under the parent.
    static T& CreateInstance(const Template& popupTemplate, SceneObject& parent) {
        return CreateSingleInstance(instance, popupTemplate, parent);
    }

    // Overrides call this first.
    void Start() override {
        // The buttons may sit outside the popup's subtree and outlive it.
        Ref<SingletonPopup> self(this);
        if (membraneButton && closeOnMembraneClick)
            membraneButton->onClick.Add([self] {
                if (self) self->Hide();
            });
        if (closeButton)
            closeButton->onClick.Add([self] {
                if (!self) return;
                self->Hide();
                self->OnClose.Invoke();
            });
    }

    virtual void Show() {
        Report("popup_show");
        Owner().SetActive(true);
        Owner().SetAsLastSibling();
    }

    virtual void Hide() {
        Report("popup_hide");
        Owner().SetActive(false);
        OnHide.Invoke();
    }

private:
    void Report(const char* event) const {
        using namespace UniversalAnalytics;
        if (!UniversalFirebaseApp::instance().isReady()) return;
        UniversalFirebaseAnalytics::instance().LogEvent(event, {Parameter("Instance", ToString())});
    }
};

} // namespace tg
