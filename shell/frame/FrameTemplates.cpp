#include "shell/frame/FrameTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/LoadingAnimation.h"

namespace tg {
namespace {

constexpr Vector2 BarSize{720, 28};

Slider& ProgressBar(SceneObject& parent, const FramePalette& palette) {
    SceneObject& bar = SceneObject::Create(parent, "Progress");
    bar.Transform().anchoredPosition = {0, -60};
    bar.Transform().SetSize(BarSize);
    PopupArt::RoundedImage(bar, palette.quiet, BarSize.y / 2);
    SceneObject& fill = SceneObject::Create(bar, "Fill");
    fill.Transform().Stretch(); // the slider moves the right edge only
    PopupArt::RoundedImage(fill, palette.accent, BarSize.y / 2);
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;
    slider.transition = Selectable::Transition::None;
    return slider;
}

void LoadingDots(SceneObject& parent, const FramePalette& palette) {
    SceneObject& row = SceneObject::Create(parent, "LoadingDots");
    row.Transform().anchoredPosition = {0, 50};
    auto& animation = row.AddComponent<LoadingAnimation>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = SceneObject::Create(row, "Dot");
        dot.Transform().anchoredPosition = {(i - 1) * 64.f, 0};
        dot.Transform().SetSize({22, 22});
        Image& image = dot.AddComponent<Image>();
        image.sprite = UiSystem::Get().Shapes().Circle();
        image.color = palette.accent;
        image.raycastTarget = false;
        animation.iconList.push_back(&dot);
    }
}

} // namespace

SceneLoader& FrameTemplates::AddSceneLoader(SceneObject& canvas) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& root = SceneObject::Create(canvas, "SceneLoader");
    root.Transform().Stretch();
    auto& loader = root.AddComponent<SceneLoader>();

    SceneObject& screen = SceneObject::Create(root, "LoadingScreen");
    screen.SetActive(false); // before its dots wake, so that they see their icons
    screen.Transform().Stretch();
    screen.AddComponent<Image>().color = palette.paper; // also keeps taps from the old screen
    loader.loadingScreen = &screen;

    PopupArt::Label(screen, "Title", {.size = 150, .color = palette.accent, .bold = true}, {0, 420}, {900, 220}).text =
        "\u5358\u8a9e\u5e33";
    PopupArt::Label(screen, "Name", {.size = 64, .color = palette.ink}, {0, 250}, {900, 100}).text = "Tangocho";
    LoadingDots(screen, palette);
    loader.progressSlider = &ProgressBar(screen, palette);

    SceneObject& tip = SceneObject::Create(screen, "Tip");
    tip.Transform().anchoredPosition = {0, -400};
    tip.Transform().SetSize({880, 420});
    PopupArt::RoundedImage(tip, palette.card, PopupArt::CardRadius);
    PopupArt::LocalizedText(tip, "Heading", "LOADING_TIP_HEADING",
                            {.size = 40, .color = palette.accent, .bold = true}, {0, 140}, {800, 70});
    // Connected to the first tip; the loader connects a random one at each load.
    loader.hintText = &PopupArt::LocalizedText(tip, "Hint", "LOADING_TIP_1", {.size = 46, .color = palette.ink},
                                               {0, -30}, {800, 250});
    return loader;
}

Template FrameTemplates::HintPopup() {
    return {"HintPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "HintPopup");
                SceneObject& pill = SceneObject::Create(root, "Pill");
                pill.Transform().SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
                pill.Transform().SetSize({900, 140});
                // Opaque: a toast often lies over a button, whose label must not show through.
                PopupArt::RoundedImage(pill, palette.ink, 70);
                Text& text = PopupArt::Label(pill, "Text", {.size = 46, .color = palette.card}, {0, 0}, {840, 120});
                root.AddComponent<tg::HintPopup>().hintText = &text;
                return root;
            }};
}

Template FrameTemplates::GamePausedPopup() {
    return {"GamePausedPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "GamePausedPopup");
                auto& popup = root.AddComponent<tg::GamePausedPopup>();
                const auto parts = PopupArt::MessageCard(
                    root, {{860, 620}, "POPUP_PAUSE_TITLE", "POPUP_PAUSE_TEXT", "Continue", "POPUP_PAUSE_CONTINUE"},
                    palette);
                popup.membraneButton = &parts.backdrop;
                popup.closeButton = &parts.button;
                return root;
            }};
}

} // namespace tg
