#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"
#include "settings/PopupSettingsElementChangeEvent.h"

#include <string>

namespace tg {
class ButtonAnimated;
class Image;
} // namespace tg

namespace tg::settings {

// One choice row of a setting popup: a value, an on or off state shown by its
// checkmark, and the row's animated button (on the same object), whose tap
// toggles it. The checkmark fades out, takes the sprite of the new state and
// fades back in.
class PopupSettingsElement : public Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    std::string value; // an enum member's name, a switch's name or a version text
    Ref<Image> checkmark;
    bool isOn = true;
    Sprite onSprite;
    Sprite offSprite;
    PopupSettingsElementChangeEvent OnChange;
    TweenHandle alphaTweener; // the running checkmark fade

    // The state only when it changes (then OnChange); the button's
    // interactability always.
    void SetOnOff(bool value, bool interactable);
    void Toggle();
    void UpdateCheckmark();
    ButtonAnimated* Button() const;

    void Awake() override;
};

} // namespace tg::settings
