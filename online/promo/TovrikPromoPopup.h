#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"
#include "shell/frame/SingletonPopup.h"

#include <functional>

namespace tg {

class Image;

// The umbrella application's banner in the interface language, with an
// install button that opens its store page a second after the tap.
class TovrikPromoPopup : public SingletonPopup<TovrikPromoPopup> {
public:
    Ref<ButtonAnimated> installButton;
    Ref<Image> banner;

    // Sets the banner's picture; the popup itself, to chain make, set and show.
    TovrikPromoPopup& SetBanner(const Sprite& sprite);

    void Awake() override;
    // Waits the delay in game time, then runs the action; stops with the popup.
    Task SetTimeout(float delay, std::function<void()> action);
};

} // namespace tg
