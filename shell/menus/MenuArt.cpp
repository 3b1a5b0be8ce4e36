#include "shell/menus/MenuArt.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/menus/DayNightMode.h"
#include "shell/menus/NavigationDrawer.h"
#include "shell/menus/NavigationMenu.h"
#include "shell/menus/Scrim.h"
#include "shell/menus/SideMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/SwipeManager.h"

#include <string>

namespace tg {
namespace {

constexpr std::string_view IconSheet = "Menu Icons/menu_icons";

constexpr float ToolbarButton = 96;
constexpr float ToolbarStep = 108;
constexpr float EntryHeight = 112;
constexpr int DrawerSortingOrder = 50;

Image& IconOf(SceneObject& button) { return *button.Find("Icon")->GetComponent<Image>(); }

// The drawer's entries: object name, icon, label key.
struct Entry {
    Ref<ButtonAnimated> NavigationMenu::*field;
    const char* name;
    const char* icon;
    const char* key;
};
constexpr Entry Entries[] = {
    {&NavigationMenu::homeButton, "Home", "🏠", "MENU_HOME"},
    {&NavigationMenu::learnButton, "Learn", "🃏", "MENU_LEARN"},
    {&NavigationMenu::listenButton, "Listen", "🎧", "MENU_LISTEN"},
    {&NavigationMenu::writeButton, "Write", "✏️", "MENU_WRITE"},
    {&NavigationMenu::customLessonsButton, "CustomLessons", "📝", "MENU_CUSTOM_LESSONS"},
    {&NavigationMenu::trueFalseButton, "TrueFalse", "✅", "MENU_TRUE_FALSE"},
    {&NavigationMenu::dictionaryButton, "Dictionary", "📖", "MENU_DICTIONARY"},
    {&NavigationMenu::achievementsButton, "Achievements", "🏆", "MENU_ACHIEVEMENTS"},
    {&NavigationMenu::notificationsButton, "Notifications", "🔔", "MENU_NOTIFICATIONS"},
    {&NavigationMenu::pleaseRateButton, "PleaseRate", "⭐", "MENU_RATE"},
    {&NavigationMenu::shareAppsButton, "Share", "📤", "MENU_SHARE"},
    {&NavigationMenu::crossPromoButton, "CrossPromo", "📱", "MENU_OTHER_APPS"},
    {&NavigationMenu::sendMessageButton, "SendMessage", "✉️", "MENU_SEND_MESSAGE"},
    {&NavigationMenu::settingsButton, "Settings", "⚙️", "MENU_SETTINGS"},
    {&NavigationMenu::exitButton, "Exit", "🚪", "MENU_EXIT"},
};

ButtonAnimated& EntryButton(SceneObject& list, const Entry& entry, float y, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(list, entry.name);
    object.Transform().SetAnchors({0, 1}, {1, 1});
    object.Transform().pivot = {0.5f, 1};
    object.Transform().anchoredPosition = {0, y};
    object.Transform().sizeDelta = {-48, EntryHeight - 12};
    Image& background = PopupArt::RoundedImage(object, palette.card, 28);
    background.raycastTarget = true;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    button.defaultImageColor = palette.card;
    button.pulseWhenClick = false;
    Text& icon = PopupArt::Label(object, "Icon", {.size = 52}, {-330, 0}, {90, 90});
    icon.text = entry.icon;
    icon.wrap = false;
    PopupArt::LocalizedText(object, "Label", entry.key,
                            {.size = 44, .color = palette.ink, .alignment = Alignment::MiddleLeft}, {70, 0}, {620, 90});
    return button;
}

} // namespace

Sprite MenuArt::Icon(std::string_view name) {
    const SpriteSheet::ByName& icons = UiSystem::Get().Sheet(IconSheet);
    const auto found = icons.find(name);
    return found == icons.end() ? Sprite{} : found->second;
}

void MenuArt::PrepareIcons() { UiSystem::Get().PrepareSheet(IconSheet); }

SceneObject& MenuArt::RoundButton(SceneObject& parent, const char* name, std::string_view icon, float size) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().SetSize({size, size});
    Image& background = object.AddComponent<Image>();
    background.sprite = UiSystem::Get().Shapes().Circle();
    background.color = palette.card;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    button.defaultImageColor = palette.card;
    SceneObject& iconObject = SceneObject::Create(object, "Icon");
    iconObject.Transform().SetSize({size * 0.6f, size * 0.6f});
    Image& image = iconObject.AddComponent<Image>();
    image.sprite = Icon(icon);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return object;
}

SideMenu& MenuArt::AddSideMenu(SceneObject& canvas, SceneObject& popupLayer, SceneObject* pauseLayer) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& bar = SceneObject::Create(canvas, "SideMenu");
    bar.SetActive(false); // the toolbar wakes with its buttons in place
    bar.Transform().SetAnchors({1, 0}, {1, 1});
    bar.Transform().pivot = {1, 0.5f};
    bar.Transform().sizeDelta = {ToolbarWidth, -400};
    bar.Transform().anchoredPosition = {0, -200};
    auto& menu = bar.AddComponent<SideMenu>();
    menu.popupLayer = &popupLayer;
    menu.pauseLayer = pauseLayer;

    int slot = 0;
    const auto button = [&](const char* name, const char* icon) -> SceneObject& {
        SceneObject& made = RoundButton(bar, name, icon, ToolbarButton);
        made.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        made.Transform().anchoredPosition = {0, -ToolbarButton / 2 - 12 - ToolbarStep * static_cast<float>(slot++)};
        return made;
    };
    const auto animated = [](SceneObject& object) { return Ref<ButtonAnimated>(object.GetComponent<ButtonAnimated>()); };

    SceneObject& alphabet = button("Alphabet", "alphabet");
    menu.alphabetWrapper = &alphabet;
    menu.alphabetButton = animated(alphabet);
    SceneObject& custom = button("CustomLesson", "custom");
    menu.customLessonButton = animated(custom);
    SceneObject& dot = SceneObject::Create(custom, "Dot");
    dot.Transform().SetAnchors({1, 1}, {1, 1});
    dot.Transform().anchoredPosition = {-14, -14};
    dot.Transform().SetSize({26, 26});
    Image& dotImage = dot.AddComponent<Image>();
    dotImage.sprite = UiSystem::Get().Shapes().Circle();
    dotImage.color = palette.accent;
    dotImage.raycastTarget = false;
    menu.customLessonNotification = &dot;
    // A switch: its wrapper (a tutorial's target), button and icon image.
    const auto toggle = [&](const char* name, const char* icon, Ref<ButtonAnimated>& to, Ref<Image>& image) {
        SceneObject& made = button(name, icon);
        to = animated(made);
        image = &IconOf(made);
        return Ref<SceneObject>(&made);
    };
    menu.musicOnOffWrapper = toggle("Music", "music_on", menu.musicOnOffButton, menu.musicOnOffImage);
    menu.musicOnSprite = Icon("music_on");
    menu.musicOffSprite = Icon("music_off");
    menu.nightModeButton = animated(button("NightMode", "night"));
    menu.syncProgressButton = animated(button("Sync", "sync"));
    toggle("Uppercase", "lowercase", menu.uppercaseButton, menu.uppercaseImage);
    menu.lowercaseSprite = Icon("lowercase");
    menu.uppercaseSprite = Icon("uppercase");
    menu.illustrationVisibleWrapper =
        toggle("Illustration", "illustration_on", menu.illustrationVisibleButton, menu.illustrationVisibleImage);
    menu.illustrationOnSprite = Icon("illustration_on");
    menu.illustrationOffSprite = Icon("illustration_off");
    menu.labelOffSprite = Icon("label_off");
    menu.notificationOnOffWrapper =
        toggle("Notification", "notification_off", menu.notificationOnOffButton, menu.notificationOnOffImage);
    menu.notificationOnSprite = Icon("notification_on");
    menu.notificationOffSprite = Icon("notification_off");
    menu.pleaseRateButton = animated(button("PleaseRate", "rate"));
    SceneObject& tutorial = button("Tutorial", "tutorial");
    menu.tutorialWrapper = &tutorial;
    menu.tutorialButton = animated(tutorial);
    menu.gamePauseButton = animated(button("Pause", "pause"));
    menu.messageButton = animated(button("Message", "message"));
    menu.shareButton = animated(button("Share", "share"));

    const PopupArt::TextStyle small{.size = 26, .color = palette.mutedInk};
    Text& fps = PopupArt::Label(canvas, "Fps", small, {0, 0}, {260, 40});
    fps.Owner().Transform().SetAnchors({0, 0}, {0, 0});
    fps.Owner().Transform().anchoredPosition = {150, 30};
    menu.fpsLabel = &fps;
    Text& version = PopupArt::Label(canvas, "Version", small, {0, 0}, {260, 40});
    version.Owner().Transform().SetAnchors({1, 0}, {1, 0});
    version.Owner().Transform().anchoredPosition = {-150, 30};
    menu.verLabel = &version;
    bar.SetActive(true);
    return menu;
}

DayNightMode& MenuArt::AddDayNightMode(SceneObject& canvas) {
    auto& mode = canvas.AddComponent<DayNightMode>();
    if (SceneObject* background = canvas.Find("Background")) mode.camera = background->GetComponent<Image>();
    mode.cameraDayModeColor = FramePalette::Day().paper;
    mode.cameraNightModeColor = FramePalette::Night().paper;
    mode.dayModeSpriteColor = FramePalette::Day().card;
    mode.nightModeSpriteColor = FramePalette::Night().card;
    mode.dayModeColor = FramePalette::Day().ink;
    mode.nightModeColor = FramePalette::Night().ink;
    return mode;
}

NavigationMenu& MenuArt::AddNavigation(SceneObject& canvas, SceneObject& popupLayer) {
    const FramePalette& palette = FramePalette::Get();
    // The drawer: a canvas of its own above the scene's, so that it can live on.
    SceneObject& root = SceneObject::CreateRoot(canvas.GetScene(), "NavigationDrawer");
    root.AddComponent<Canvas>().SetSortingOrder(DrawerSortingOrder);
    SceneObject& dim = SceneObject::Create(root, "Scrim");
    dim.Transform().Stretch();
    Image& dimImage = dim.AddComponent<Image>();
    dimImage.color = palette.backdrop;
    Scrim& scrim = dim.AddComponent<Scrim>();
    SceneObject& panel = SceneObject::Create(root, "Container");
    Image& panelImage = panel.AddComponent<Image>();
    panelImage.color = palette.paper;
    root.AddComponent<SwipeManager>();
    root.SetActive(false); // wakes when its fields are set
    auto& drawer = root.AddComponent<NavigationDrawer>();
    drawer.container = &panel;
    drawer.scrim = &scrim;

    // This scene's content, docked into the drawer when the scene starts.
    SceneObject& holder = SceneObject::Create(canvas, "NavigationMenu");
    holder.SetActive(false);
    auto& menu = holder.AddComponent<NavigationMenu>();
    menu.popupLayer = &popupLayer;
    menu.navigationDrawer = &drawer;
    SceneObject& content = SceneObject::Create(holder, "Content");
    content.Transform().Stretch();
    menu.content = &content;

    SceneObject& header = SceneObject::Create(content, "Header");
    header.Transform().SetAnchors({0, 1}, {1, 1});
    header.Transform().pivot = {0.5f, 1};
    header.Transform().sizeDelta = {0, 420};
    PopupArt::RoundedImage(header, palette.accent, 0);
    SceneObject& avatar = SceneObject::Create(header, "Avatar");
    avatar.Transform().SetAnchors({0, 1}, {0, 1});
    avatar.Transform().anchoredPosition = {120, -120};
    avatar.Transform().SetSize({150, 150});
    Image& avatarImage = avatar.AddComponent<Image>();
    avatarImage.sprite = UiSystem::Get().Shapes().Circle();
    avatarImage.color = palette.onAccent;
    avatarImage.raycastTarget = false;
    Text& face = PopupArt::Label(avatar, "Face", {.size = 84}, {0, 0}, {150, 150});
    face.text = "🎓";
    const PopupArt::TextStyle white{.size = 50, .color = palette.onAccent, .bold = true,
                                    .alignment = Alignment::MiddleLeft};
    Text& name = PopupArt::Label(header, "Name", white, {0, 0}, {560, 70});
    name.Owner().Transform().SetAnchors({0, 1}, {0, 1});
    name.Owner().Transform().anchoredPosition = {500, -90};
    menu.profileName = &name;
    SceneObject& emailField = SceneObject::Create(header, "EmailField");
    emailField.Transform().SetAnchors({0, 1}, {0, 1});
    emailField.Transform().anchoredPosition = {500, -160};
    emailField.Transform().SetSize({560, 60});
    menu.profileEmailField = &emailField;
    Text& email = PopupArt::Label(emailField, "Email", {.size = 36, .color = palette.onAccent,
                                                        .alignment = Alignment::MiddleLeft}, {0, 0}, {560, 60});
    menu.profileEmail = &email;
    const auto account = [&](const char* objectName, const char* key, float x) {
        ButtonAnimated& made = PopupArt::PillButton(header, objectName, key, {0, 0}, 300, palette.onAccent, palette.accent);
        made.Owner().Transform().SetAnchors({0, 1}, {0, 1});
        made.Owner().Transform().anchoredPosition = {x, -330};
        return Ref<ButtonAnimated>(&made);
    };
    menu.loginButton = account("Login", "MENU_LOGIN", 200);
    menu.registerButton = account("Register", "MENU_REGISTER", 530);
    menu.editButton = account("Edit", "MENU_EDIT_ACCOUNT", 200);
    menu.logoutButton = account("Logout", "MENU_LOGOUT", 530);

    SceneObject& view = SceneObject::Create(content, "Entries");
    view.Transform().Stretch();
    view.Transform().SetOffsets({0, 0}, {0, -440});
    view.AddComponent<Image>().color = Color::Clear();
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    SceneObject& list = SceneObject::Create(view, "List");
    list.Transform().SetAnchors({0, 1}, {1, 1});
    list.Transform().pivot = {0.5f, 1};
    list.Transform().sizeDelta = {0, EntryHeight * static_cast<float>(std::size(Entries)) + 40};
    scroll.content = &list;
    menu.scrollRect = &scroll;
    float y = -20;
    for (const Entry& entry : Entries) {
        menu.*entry.field = &EntryButton(list, entry, y, palette);
        y -= EntryHeight;
    }
    SceneObject& customEntry = menu.customLessonsButton->Owner();
    SceneObject& dot = SceneObject::Create(customEntry, "Dot");
    dot.Transform().anchoredPosition = {300, 0};
    dot.Transform().SetSize({100, 56});
    PopupArt::RoundedImage(dot, palette.accent, 28);
    menu.customLessonNotification = &dot;
    Text& counter = PopupArt::Label(dot, "Counter", {.size = 32, .color = palette.onAccent, .bold = true}, {0, 0},
                                    {100, 56});
    menu.customLessonCounter = &counter;
    Text& hint = PopupArt::Label(content, "SwipeIcon", {.size = 72}, {0, 0}, {120, 120});
    hint.text = "👇";
    hint.Owner().Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    hint.Owner().Transform().anchoredPosition = {0, 90};
    menu.swipeIcon = &hint.Owner();

    root.SetActive(true);
    holder.SetActive(true);
    return menu;
}

} // namespace tg
