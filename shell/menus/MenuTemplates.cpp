#include "shell/menus/MenuTemplates.h"

#include "online/notifications/NotificationTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/menus/RewardPopup.h"
#include "shell/menus/UserMenu.h"

namespace tg {
namespace {

constexpr float CounterSize = 116;
constexpr float RoundButtonSize = 112;
constexpr Color Gold = Color::Rgba(246, 178, 44);

Image& Disc(SceneObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = UiSystem::Get().Shapes().Circle();
    image.color = color;
    return image;
}

ButtonAnimated& RoundButton(SceneObject& bar, const char* name, const char* glyph, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(bar, name);
    object.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    object.Transform().anchoredPosition = {30 + RoundButtonSize / 2, -6};
    object.Transform().SetSize({RoundButtonSize, RoundButtonSize});
    Image& background = Disc(object, palette.quiet);
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    button.defaultImageColor = palette.quiet;
    button.defaultTextColor = palette.ink;
    Text& label = PopupArt::Label(object, "Glyph", {.size = 64, .color = palette.ink, .bold = true}, {0, 2},
                                  {RoundButtonSize, RoundButtonSize});
    label.text = glyph;
    label.wrap = false;
    button.labelText = &label;
    return button;
}

struct CounterParts {
    ButtonAnimated* button;
    Text* label;
    SceneObject* addIcon;
    SceneObject* unlimited;
};

// A round counter: its emoji, the hidden amount and add sign, and the
// unlimited badge at its lower right.
CounterParts Counter(SceneObject& bar, const char* name, const char* emoji, float right, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(bar, name);
    object.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    object.Transform().anchoredPosition = {-right, 4};
    object.Transform().SetSize({CounterSize, CounterSize});
    Image& ring = Disc(object, palette.accent.WithAlpha(0.18f));
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &ring;
    button.defaultImageColor = palette.accent.WithAlpha(0.18f);
    button.disableImageColor = palette.accent.WithAlpha(0.18f);

    SceneObject& face = SceneObject::Create(object, "Face");
    face.Transform().SetSize({CounterSize - 16, CounterSize - 16});
    Disc(face, palette.card).raycastTarget = false;
    Text& icon = PopupArt::Label(object, "Icon", {.size = 58}, {0, 2}, {CounterSize, CounterSize});
    icon.text = emoji;
    icon.wrap = false;

    Text& label = PopupArt::Label(object, "Label", {.size = 30, .color = palette.ink, .bold = true}, {0, -78},
                                  {170, 40});
    label.wrap = false;
    Text& add = PopupArt::Label(object, "Add", {.size = 40, .color = palette.accent, .bold = true}, {46, 46}, {40, 40});
    add.text = "+";

    SceneObject& badge = SceneObject::Create(object, "Unlimited");
    badge.Transform().anchoredPosition = {40, -40};
    badge.Transform().SetSize({64, 44});
    PopupArt::RoundedImage(badge, palette.accent, 22);
    Text& infinity = PopupArt::Label(badge, "Sign", {.size = 36, .color = palette.onAccent, .bold = true}, {0, 2},
                                     {64, 44});
    infinity.text = "\u221e";
    infinity.wrap = false;
    return {&button, &label, &add.Owner(), &badge};
}

Text& AmountPanel(SceneObject& card, const char* name, const char* emoji, const FramePalette& palette,
                  SceneObject*& panel) {
    SceneObject& object = SceneObject::Create(card, name);
    object.Transform().Stretch();
    panel = &object;
    SceneObject& glow = SceneObject::Create(object, "Glow");
    glow.Transform().anchoredPosition = {0, 150};
    glow.Transform().SetSize({300, 300});
    Disc(glow, Gold.WithAlpha(0.22f)).raycastTarget = false;
    Text& icon = PopupArt::Label(object, "Icon", {.size = 170}, {0, 150}, {300, 300});
    icon.text = emoji;
    icon.wrap = false;
    Text& amount = PopupArt::Label(object, "Amount", {.size = 110, .color = palette.ink, .bold = true}, {0, -50},
                                   {700, 150});
    amount.wrap = false;
    return amount;
}

} // namespace

UserMenu& MenuTemplates::AddUserMenu(SceneObject& canvas) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& bar = SceneObject::Create(canvas, "UserMenu");
    bar.SetActive(false); // wired before it wakes
    bar.Transform().SetAnchors({0, 1}, {1, 1});
    bar.Transform().pivot = {0.5f, 1};
    bar.Transform().SetOffsets({0, -BarHeight}, {0, 0});
    SceneObject& shadow = SceneObject::Create(bar, "Shadow");
    shadow.Transform().Stretch();
    shadow.Transform().SetOffsets({0, -10}, {0, 0});
    shadow.AddComponent<Image>().color = palette.shadow;
    SceneObject& strip = SceneObject::Create(bar, "Strip");
    strip.Transform().Stretch();
    strip.AddComponent<Image>().color = palette.card; // also takes the taps meant for the bar

    auto& menu = bar.AddComponent<UserMenu>();
    menu.backButton = &RoundButton(bar, "Back", "\u2190", palette);
    ButtonAnimated& menuButton = RoundButton(bar, "Menu", "\u2630", palette);
    menu.menuButton = &menuButton;
    SceneObject& dot = SceneObject::Create(menuButton.Owner(), "Notification");
    dot.Transform().anchoredPosition = {40, 40};
    dot.Transform().SetSize({30, 30});
    Disc(dot, Color::Rgba(232, 72, 72)).raycastTarget = false;
    menu.menuNotification = &dot;

    Text& title = PopupArt::LocalizedText(bar, "Title", "ACHIEVEMENTS_TITLE",
                                          {.size = 50, .color = palette.ink, .bold = true, .alignment = Alignment::MiddleLeft},
                                          {0, 0}, {400, 100});
    title.Owner().Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    title.Owner().Transform().anchoredPosition = {170 + 200, -6};
    title.wrap = false;
    title.Owner().GetComponent<Localize>()->SetEnabled(false); // SetTitle chooses key or text
    menu.title = &title;

    const CounterParts offline = Counter(bar, "Offline", "\u23f3", 420, palette);
    const CounterParts energy = Counter(bar, "Energy", "\u26a1", 270, palette);
    const CounterParts coin = Counter(bar, "Coin", "\U0001FA99", 120, palette);
    menu.offlineButton = offline.button;
    menu.offlineLabel = offline.label;
    menu.offlineAddIcon = offline.addIcon;
    menu.offlineUnlimited = offline.unlimited;
    menu.energyButton = energy.button;
    menu.energyLabel = energy.label;
    menu.energyAddIcon = energy.addIcon;
    menu.energyUnlimited = energy.unlimited;
    menu.coinButton = coin.button;
    menu.coinLabel = coin.label;
    menu.coinAddIcon = coin.addIcon;
    menu.coinUnlimited = coin.unlimited;
    menu.energyCounterText = &PopupArt::Label(energy.button->Owner(), "Refill",
                                              {.size = 22, .color = palette.mutedInk, .bold = true}, {0, -74}, {140, 30});
    menu.energyCounterText->wrap = false;

    // The watch-video slide-out stays folded: this platform offers no free rewards.
    SceneObject& wrapper = SceneObject::Create(bar, "WatchVideo");
    wrapper.Transform().SetAnchors({1, 0}, {1, 0});
    wrapper.Transform().anchoredPosition = {-60, -40};
    wrapper.Transform().SetSize({1, 1});
    menu.watchVideoWrapper = &wrapper;
    SceneObject& panel = SceneObject::Create(wrapper, "Panel");
    panel.SetActive(false);
    menu.watchVideoPanel = &panel;
    SceneObject& toggle = SceneObject::Create(wrapper, "Toggle");
    toggle.Transform().SetSize({1, 1});
    menu.toggleWatchVideoButton = &toggle.AddComponent<ButtonAnimated>();

    bar.SetActive(true);
    return menu;
}

Template MenuTemplates::RewardPopup() {
    return {"RewardPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "RewardPopup");
                auto& popup = root.AddComponent<tg::RewardPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {880, 1080}, {0, 0}, palette);
                PopupArt::LocalizedText(card, "Title", "REWARD_TITLE", {.size = 72, .color = palette.ink, .bold = true},
                                        {0, 430}, {760, 110});
                SceneObject* panel = nullptr;
                popup.energyRewardText = &AmountPanel(card, "EnergyPanel", "\u26a1", palette, panel);
                popup.energyPanel = panel;
                popup.coinRewardText = &AmountPanel(card, "CoinPanel", "\U0001FA99", palette, panel);
                popup.coinPanel = panel;
                popup.timeRewardText = &AmountPanel(card, "TimePanel", "\u23f3", palette, panel);
                popup.timePanel = panel;
                PopupArt::LocalizedText(*popup.timePanel, "Minutes", "REWARD_MINUTES",
                                        {.size = 40, .color = palette.mutedInk}, {0, -140}, {600, 60});

                SceneObject& multiply = SceneObject::Create(card, "MultiplyPanel");
                multiply.Transform().Stretch();
                popup.multiplyPanel = &multiply;
                ButtonAnimated& twice = PopupArt::PillButton(multiply, "Double", {}, {0, -250}, 640, Gold, Color::White());
                twice.stillAnimation = ButtonAnimated::ButtonAnimationType::WideTall;
                Text& offer = *twice.labelText;
                offer.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"),
                                                     "REWARD_MULTIPLY", std::vector<StringParameter>{{"multiply", "2"}});
                popup.multiplyText = &offer;
                popup.doubleButton = &twice;

                popup.receiveButton = &PopupArt::PillButton(card, "Receive", "REWARD_RECEIVE", {0, -420}, 560,
                                                            palette.accent, palette.onAccent);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                popup.enableTrackingPrefab = NotificationTemplates::EnableTrackingPopup();
                return root;
            }};
}

} // namespace tg
