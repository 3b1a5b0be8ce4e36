#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "shell/frame/SingletonPopup.h"

#include <array>
#include <functional>
#include <string>

namespace tg {

// The maker's other applications, one row each, every row opening its store
// page a second after the tap. The package ids come from the deployment.
class CrossPromoPopup : public SingletonPopup<CrossPromoPopup> {
public:
    static constexpr float OpenDelay = 1.0f;

    static inline std::string AppIdTovrik, AppIdEnglish, AppIdSpanish, AppIdFrench, AppIdGerman, AppIdItalian,
        AppIdRussian, AppIdPortuguese, AppIdJapanese, AppIdKorean;

    Ref<ButtonAnimated> tovrikButton, englishButton, spanishButton, frenchButton, germanButton, italianButton,
        russianButton, portugueseButton, japaneseButton, koreanButton;

    static std::string GetAppLinkTovrik();
    static std::string GetAppLinkEnglish();
    static std::string GetAppLinkSpanish();
    static std::string GetAppLinkFrench();
    static std::string GetAppLinkGerman();
    static std::string GetAppLinkItalian();
    static std::string GetAppLinkRussian();
    static std::string GetAppLinkPortuguese();
    static std::string GetAppLinkJapanese();
    static std::string GetAppLinkKorean();
    // "market://details?id=" and the package id.
    static std::string StoreLink(const std::string& packageId);

    void Awake() override;
    // Waits the delay in game time, then runs the action; stops with the popup.
    Task SetTimeout(float delay, std::function<void()> action);
};

} // namespace tg
