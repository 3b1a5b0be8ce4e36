#include "platform/ui/UiTween.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace tg {

// The tween never calls its getter or setter once its target reads absent, so
// the component is held by reference.

TweenHandle UiTween::Fade(CanvasGroup& group, float alpha, float duration) {
    return Tween::To<float>(
        &group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration);
}

TweenHandle UiTween::Fade(Graphic& graphic, float alpha, float duration) {
    return Tween::To<float>(
        &graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, alpha,
        duration);
}

TweenHandle UiTween::Fill(Image& image, float amount, float duration) {
    return Tween::To<float>(
        &image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, amount, duration);
}

} // namespace tg
