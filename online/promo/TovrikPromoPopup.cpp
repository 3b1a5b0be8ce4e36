/*
 * Shows a banner whose install button logs a click and opens the store after a delay. The picture
 * is supplied from outside through SetBanner, the delay and the link come from CrossPromoPopup,
 * and without an install button Awake wires nothing.
 */
#include "online/promo/TovrikPromoPopup.h"

#include "online/promo/CrossPromoPopup.h"
#include "platform/ui/Image.h"
#include "shell/services/HelperFunctions.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"

namespace tg {

TovrikPromoPopup& TovrikPromoPopup::SetBanner(const Sprite& sprite) {
    if (banner) banner->sprite = sprite;
    return *this;
}

void TovrikPromoPopup::Awake() {
    if (!installButton) return;
    Ref<TovrikPromoPopup> self(this);
    installButton->onClick.Add([self] {
        if (!self) return;
        self->StartTask(self->SetTimeout(CrossPromoPopup::OpenDelay, [] {
            using namespace UniversalAnalytics;
            // Only the event depends on analytics being ready; the link opens either way.
            if (UniversalFirebaseApp::instance().isReady())
                UniversalFirebaseAnalytics::instance().LogEvent("tovrik_promo_click", {});
            HelperFunctions::OpenURL(CrossPromoPopup::GetAppLinkTovrik());
        }));
    });
}

Task TovrikPromoPopup::SetTimeout(float delay, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    action();
}

} // namespace tg
