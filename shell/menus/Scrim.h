#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace tg {

class Image;

// The dimming layer behind the drawer: fades in to the alpha its image had
// when created and out to nothing; a tap raises OnClick.
class Scrim : public Component, public IPointerClickHandler {
public:
    Event<> OnClick;
    Ref<Image> scrimImage;
    float alphaVisible = 1;

    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;
    TweenHandle Show(float duration);
    TweenHandle Hide(float duration);

private:
    TweenHandle FadeTo(float alpha, float duration);
};

} // namespace tg
