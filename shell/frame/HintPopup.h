#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"

#include <string>

namespace tg {

// A toast: one line of text that hides itself a second after it was shown.
class HintPopup : public Component {
public:
    static constexpr double DisplaySeconds = 1.0;

    static inline Ref<HintPopup> instance;
    Ref<Text> hintText;

    // The live toast, or a new one built from the template under the parent.
    static HintPopup& CreateInstance(const Template& popupTemplate, SceneObject& parent);

    // A second show within the display time changes the text only: the first
    // show's timer still hides the toast.
    virtual void Show(std::string message);
    virtual void Hide();

private:
    Task HideLater();
};

} // namespace tg
