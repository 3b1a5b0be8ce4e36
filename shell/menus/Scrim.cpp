#include "shell/menus/Scrim.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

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
    if (!scrimImage) return nullptr;
    Ref<Image> image = scrimImage;
    return Tween::To<float>(
        image, [image] { return image ? image->color.a : 0.f; },
        [image](float a) {
            if (image) image->color.a = a;
        },
        alpha, duration);
}

} // namespace tg
