#include "shell/frame/PopupArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

constexpr float CloseSize = 96;
constexpr Vector2 ShadowOffset{0, -14};

// A message card's parts, measured from its edges.
constexpr float TitleCentreBelowTop = 140;
constexpr float TitleHeight = 120;
constexpr float TextTopBelowTop = 215;
constexpr float TextTopAndFoot = 470; // the card's height that is not text
constexpr float ButtonCentreAboveFoot = 125;
constexpr float MessageButtonWidth = 560;

// A button that keeps its colours in both states of its own fields.
ButtonAnimated& ColouredButton(SceneObject& object, Image& background, Color fill, Color text) {
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    button.defaultImageColor = fill;
    button.defaultTextColor = text;
    return button;
}

} // namespace

SceneObject& PopupArt::PaperCanvas(Scene& scene, const FramePalette& palette) {
    SceneObject& canvas = SceneObject::CreateRoot(scene, "Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& background = SceneObject::Create(canvas, "Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().color = palette.paper;
    return canvas;
}

SceneObject& PopupArt::Box(SceneObject& parent, const char* name, Vector2 position, Vector2 size) {
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().anchoredPosition = position;
    object.Transform().SetSize(size);
    return object;
}

Image& PopupArt::Fill(SceneObject& object, const Sprite& sprite, Color color, bool sliced) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

SceneObject& PopupArt::Root(SceneObject& layer, const char* name) {
    SceneObject& root = SceneObject::Create(layer, name);
    root.Transform().Stretch();
    root.SetActive(false);
    return root;
}

ButtonAnimated& PopupArt::Backdrop(SceneObject& root, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(root, "Membrane");
    object.Transform().Stretch();
    Image& image = object.AddComponent<Image>();
    image.color = palette.backdrop;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.pulseWhenClick = false;
    return button;
}

SceneObject& PopupArt::Card(SceneObject& root, Vector2 size, Vector2 position, const FramePalette& palette) {
    RoundedImage(Box(root, "Shadow", position + ShadowOffset, size + Vector2{8, 8}), palette.shadow, CardRadius + 4);

    SceneObject& card = Box(root, "Panel", position, size);
    // The card takes the taps that would otherwise reach the backdrop.
    RoundedImage(card, palette.card, CardRadius).raycastTarget = true;
    return card;
}

Image& PopupArt::RoundedImage(SceneObject& object, Color color, float radius) {
    return Fill(object, UiSystem::Get().Shapes().RoundedRect(radius), color, true);
}

Text& PopupArt::Label(SceneObject& parent, const char* name, const TextStyle& style, Vector2 position, Vector2 size) {
    Text& label = Box(parent, name, position, size).AddComponent<Text>();
    label.fontSize = style.size;
    label.color = style.color;
    label.bold = style.bold;
    label.alignment = style.alignment;
    label.raycastTarget = false;
    return label;
}

Text& PopupArt::LocalizedText(SceneObject& parent, const char* name, std::string_view key, const TextStyle& style,
                              Vector2 position, Vector2 size) {
    Text& label = Label(parent, name, style, position, size);
    label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key);
    return label;
}

ButtonAnimated& PopupArt::PillButton(SceneObject& parent, const char* name, std::string_view key, Vector2 position,
                                     float width, Color fill, Color text) {
    SceneObject& object = Box(parent, name, position, {width, ButtonHeight});
    Image& background = RoundedImage(object, fill, ButtonHeight / 2);
    background.raycastTarget = true;
    ButtonAnimated& button = ColouredButton(object, background, fill, text);
    const TextStyle style{.size = 52, .color = text, .bold = true};
    const Vector2 labelSize{width - 48, ButtonHeight};
    Text& label = key.empty() ? Label(object, "Label", style, {0, 0}, labelSize)
                              : LocalizedText(object, "Label", key, style, {0, 0}, labelSize);
    label.wrap = false;
    button.labelText = &label;
    return button;
}

ButtonAnimated& PopupArt::CloseButton(SceneObject& card, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(card, "Close");
    object.Transform().SetAnchors({1, 1}, {1, 1});
    object.Transform().anchoredPosition = {-CloseSize * 0.75f, -CloseSize * 0.75f};
    object.Transform().SetSize({CloseSize, CloseSize});
    Image& background = object.AddComponent<Image>();
    background.sprite = UiSystem::Get().Shapes().Circle();
    background.color = palette.quiet;
    ButtonAnimated& button = ColouredButton(object, background, palette.quiet, palette.ink);
    Text& cross = Label(object, "Cross", {.size = 64, .color = palette.ink}, {0, 4}, {CloseSize, CloseSize});
    cross.text = "\u00d7";
    cross.wrap = false;
    button.labelText = &cross;
    return button;
}

PopupArt::MessageParts PopupArt::MessageCard(SceneObject& root, const Message& message, const FramePalette& palette) {
    ButtonAnimated& backdrop = Backdrop(root, palette);
    SceneObject& card = Card(root, message.size, {0, 0}, palette);
    const float top = message.size.y / 2;
    LocalizedText(card, "Title", message.title, {.size = 84, .color = palette.ink, .bold = true},
                  {0, top - TitleCentreBelowTop}, {message.size.x - 100, TitleHeight});
    const float textHeight = message.size.y - TextTopAndFoot;
    LocalizedText(card, "Text", message.text, {.size = 46, .color = palette.mutedInk},
                  {0, top - TextTopBelowTop - textHeight / 2}, {message.size.x - 120, textHeight});
    ButtonAnimated& button = PillButton(card, message.buttonName, message.buttonKey, {0, ButtonCentreAboveFoot - top},
                                        MessageButtonWidth, palette.accent, palette.onAccent);
    return {backdrop, card, button};
}

} // namespace tg
