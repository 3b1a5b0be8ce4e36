/*
 * Builds the loading screen for rewarded videos and places the advertising manager in a scene. The
 * screen is a template: its builder runs when an instance is made, lays out a card with three
 * panels, and hands the parts to the popup component through its public fields. The manager
 * receives that template before its object is activated and makes the screen from it when a video
 * has to be waited for.
 */
#include "shell/ads/AdTemplates.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/ads/AdLoadingScreen.h"
#include "shell/ads/AdManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"

namespace tg::AdSystem {
namespace {

constexpr float SpinnerSize = 200;

Image& Spinner(SceneObject& card, const FramePalette& palette) {
    SceneObject& track = SceneObject::Create(card, "Spinner");
    track.Transform().anchoredPosition = {0, 150};
    track.Transform().SetSize({SpinnerSize, SpinnerSize});
    Image& ring = track.AddComponent<Image>();
    ring.sprite = UiSystem::Get().Shapes().Ring(18);
    ring.color = palette.quiet;
    // Neither ring takes pointer hits, so the decoration does not catch presses.
    ring.raycastTarget = false;

    SceneObject& arc = SceneObject::Create(track, "LoadingCircle");
    // The arc fills the track and uses the same ring shape, so the two coincide and the arc reads
    // as the moving part of the track.
    arc.Transform().Stretch();
    Image& circle = arc.AddComponent<Image>();
    circle.sprite = UiSystem::Get().Shapes().Ring(18);
    circle.type = Image::Type::Filled;
    circle.fillOrigin = Image::RadialTop;
    // 0.3 of the full circle is an arc of 108 degrees; a full ring would show no rotation.
    circle.fillAmount = 0.3f;
    circle.color = palette.accent;
    circle.raycastTarget = false;
    return circle;
}

SceneObject& Panel(SceneObject& card, const char* name, const char* icon, const char* title, const char* text,
                   const FramePalette& palette) {
    SceneObject& panel = SceneObject::Create(card, name);
    panel.Transform().Stretch();
    // An empty icon text makes no icon object. Spinner uses the same {0, 150} position, so a panel
    // should carry one or the other.
    if (*icon) {
        Text& sign = PopupArt::Label(panel, "Icon", {.size = 120}, {0, 150}, {240, 240});
        sign.text = icon;
        sign.wrap = false;
    }
    PopupArt::LocalizedText(panel, "Title", title, {.size = 64, .color = palette.ink, .bold = true}, {0, -40},
                            {760, 100});
    PopupArt::LocalizedText(panel, "Text", text, {.size = 44, .color = palette.mutedInk}, {0, -170}, {740, 150});
    return panel;
}

} // namespace

Template AdTemplates::AdLoadingScreen() {
    return {"AdLoadingScreen", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "AdLoadingScreen");
                // The qualifier is needed: inside AdTemplates the plain name finds the static
                // method, not the popup class.
                auto& popup = root.AddComponent<AdSystem::AdLoadingScreen>();
                popup.closeOnMembraneClick = false; // the close button is the way out, and only after a while
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {860, 640}, {0, 0}, palette);
                popup.searchingVideoPanel = &Panel(card, "SearchingVideoPanel", "", "AD_LOADING_SEARCHING_TITLE",
                                                   "AD_LOADING_SEARCHING_TEXT", palette);
                // The spinner is a child of the searching panel, so it is hidden along with that
                // panel.
                popup.loadingCircle = &Spinner(*popup.searchingVideoPanel, palette);
                popup.networkErrorPanel = &Panel(card, "NetworkErrorPanel", "\U0001F4F6", "AD_LOADING_NETWORK_TITLE",
                                                 "AD_LOADING_NETWORK_TEXT", palette);
                popup.cannotFindVideoPanel = &Panel(card, "CannotFindVideoPanel", "\U0001F3AC",
                                                    "AD_LOADING_NO_VIDEO_TITLE", "AD_LOADING_NO_VIDEO_TEXT", palette);
                // The button belongs to the card rather than to a panel, so all three panels share
                // it.
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

void AdTemplates::AddAdManager(Scene& scene) {
    SceneObject& object = SceneObject::CreateRoot(scene, "AdManager");
    // The object stays inactive while its fields are set, so that the manager does not wake
    // without its persistence flag and template.
    object.SetActive(false);
    auto& manager = object.AddComponent<AdManager>();
    manager.isPersistant = true;
    manager.adLoadingScreenPrefab = AdLoadingScreen();
    object.SetActive(true);
}

} // namespace tg::AdSystem
