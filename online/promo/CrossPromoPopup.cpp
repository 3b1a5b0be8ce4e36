/*
 * Opens the store page that belongs to the tapped button. Awake attaches one handler to each
 * button from a table of button, link function and event name; a tap starts a delayed task on the
 * popup, and that task logs the click and opens the link. The links are built from static package
 * ids, which have to be filled in before a link is asked for.
 */
#include "online/promo/CrossPromoPopup.h"

#include "shell/services/HelperFunctions.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"

namespace tg {

std::string CrossPromoPopup::StoreLink(const std::string& packageId) { return "market://details?id=" + packageId; }

std::string CrossPromoPopup::GetAppLinkTovrik() { return StoreLink(AppIdTovrik); }
std::string CrossPromoPopup::GetAppLinkEnglish() { return StoreLink(AppIdEnglish); }
std::string CrossPromoPopup::GetAppLinkSpanish() { return StoreLink(AppIdSpanish); }
std::string CrossPromoPopup::GetAppLinkFrench() { return StoreLink(AppIdFrench); }
std::string CrossPromoPopup::GetAppLinkGerman() { return StoreLink(AppIdGerman); }
std::string CrossPromoPopup::GetAppLinkItalian() { return StoreLink(AppIdItalian); }
std::string CrossPromoPopup::GetAppLinkRussian() { return StoreLink(AppIdRussian); }
std::string CrossPromoPopup::GetAppLinkPortuguese() { return StoreLink(AppIdPortuguese); }
std::string CrossPromoPopup::GetAppLinkJapanese() { return StoreLink(AppIdJapanese); }
std::string CrossPromoPopup::GetAppLinkKorean() { return StoreLink(AppIdKorean); }

void CrossPromoPopup::Awake() {
    // Holds link functions and not finished strings, so an id that is set after Awake still
    // reaches the link.
    const struct {
        Ref<ButtonAnimated>& button;
        std::string (*link)();
        const char* event;
    } rows[] = {
        {tovrikButton, GetAppLinkTovrik, "cross_promo_tovrik"},
        {englishButton, GetAppLinkEnglish, "cross_promo_english"},
        {spanishButton, GetAppLinkSpanish, "cross_promo_spanish"},
        {frenchButton, GetAppLinkFrench, "cross_promo_french"},
        {germanButton, GetAppLinkGerman, "cross_promo_german"},
        {italianButton, GetAppLinkItalian, "cross_promo_italian"},
        {russianButton, GetAppLinkRussian, "cross_promo_russian"},
        {portugueseButton, GetAppLinkPortuguese, "cross_promo_portuguese"},
        {japaneseButton, GetAppLinkJapanese, "cross_promo_japanese"},
        {koreanButton, GetAppLinkKorean, "cross_promo_korean"},
    };
    Ref<CrossPromoPopup> self(this);
    for (const auto& row : rows) {
        if (!row.button) continue;
        // The table is gone once Awake returns, so the handler copies the function pointer and the
        // event name, which points to a string literal.
        row.button->onClick.Add([self, link = row.link, event = row.event] {
            if (!self) return;
            self->StartTask(self->SetTimeout(OpenDelay, [link, event] {
                using namespace UniversalAnalytics;
                // Analytics that isn't ready costs only the two events, the common one and the one
                // for this application; the store page opens all the same.
                if (UniversalFirebaseApp::instance().isReady()) {
                    UniversalFirebaseAnalytics::instance().LogEvent("cross_promo_click", {});
                    UniversalFirebaseAnalytics::instance().LogEvent(event, {});
                }
                HelperFunctions::OpenURL(link());
            }));
        });
    }
}

// Both parameters are taken by value because the coroutine keeps them across the wait. The
// handler's temporary function would be gone by then if it were held by reference.
Task CrossPromoPopup::SetTimeout(float delay, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    action();
}

} // namespace tg
