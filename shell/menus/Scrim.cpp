/*
 * Fades an image between clear and the alpha read from it in Awake, and passes taps on to OnClick.
 */
#include "shell/menus/Scrim.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace tg {

void Scrim::Awake() {
    scrimImage = Owner().GetComponent<Image>();
    if (scrimImage) alphaVisible = scrimImage->color.a;
}

void Scrim::OnPointerClick(PointerEventData&) {
    if (!OnClick.Empty()) OnClick.Invoke();
}

TweenHandle Scrim::Show(float duration) { return FadeTo(alphaVisible, duration); }
TweenHandle Scrim::Hide(float duration) { return FadeTo(0, duration); }

TweenHandle Scrim::FadeTo(float alpha, float duration) {
    // Without an image there is nothing to fade, and callers get an empty handle.
    if (!scrimImage) return nullptr;
    return UiTween::Fade(*scrimImage, alpha, duration);
}

} // namespace tg
