#pragma once

#include "platform/engine/Tween.h"

namespace tg {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of the values of a group, image or text. Each belongs to the
// component it animates and ends with it.
class UiTween {
public:
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    // The alpha of the graphic's colour.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fill(Image& image, float amount, float duration);
};

} // namespace tg
