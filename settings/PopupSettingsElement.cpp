/*
 * Holds one row's on or off state, changed by a tap through Toggle or by code through SetOnOff.
 * Both set isOn first, then start the checkmark's fade and notify the popup, so listeners read the
 * new state.
 */
#include "settings/PopupSettingsElement.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg::settings {

ButtonAnimated* PopupSettingsElement::Button() const { return Owner().GetComponent<ButtonAnimated>(); }

void PopupSettingsElement::Awake() {
    if (ButtonAnimated* button = Button()) {
        Ref<PopupSettingsElement> self(this);
        button->onClick.Add([self] {
            if (self) self->Toggle();
        });
    }
    // The first sprite is set without a fade or a notification.
    if (checkmark) checkmark->sprite = isOn ? onSprite : offSprite;
}

void PopupSettingsElement::Toggle() {
    isOn = !isOn;
    UpdateCheckmark();
    OnChange.Invoke(*this);
}

void PopupSettingsElement::SetOnOff(bool value, bool interactable) {
    // Set before the early return, because a row whose state stays the same may still have to
    // become tappable or not.
    if (ButtonAnimated* button = Button()) button->interactable(interactable);
    // Staying silent when nothing changes is what ends the popup's nested SetValue calls.
    if (value == isOn) return;
    isOn = value;
    UpdateCheckmark();
    OnChange.Invoke(*this);
}

void PopupSettingsElement::UpdateCheckmark() {
    // Completing a fade out starts its fade in, which is completed too, so that
    // no two fades pull at the alpha.
    while (alphaTweener && alphaTweener->IsActive()) {
        // Kept because completing a fade out replaces alphaTweener with its fade in. If the handle
        // is still the same afterwards, no new fade was started and the loop ends.
        const TweenHandle running = alphaTweener;
        running->Complete();
        if (alphaTweener == running) break;
    }
    if (!checkmark) return;
    Ref<PopupSettingsElement> self(this);
    alphaTweener = UiTween::Fade(*checkmark, 0, FadeSeconds)->SetEase(Ease::OutSine)->OnComplete([self] {
        if (!self || !self->checkmark) return;
        // The sprite changes while the checkmark is invisible and follows isOn as it is then.
        self->checkmark->sprite = self->isOn ? self->onSprite : self->offSprite;
        self->alphaTweener = UiTween::Fade(*self->checkmark, 1, FadeSeconds)->SetEase(Ease::OutSine);
    });
}

} // namespace tg::settings
