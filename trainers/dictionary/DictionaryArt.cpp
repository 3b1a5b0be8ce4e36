/*
 * Builds the rows, labels, lists and menus of the dictionary screen in code. The builders put
 * their objects under the parent they are given, DropDown also under an overlay, and return the
 * component that the caller goes on to fill or connect. Neutral colours come from the FramePalette
 * passed in; skill colours come from ThemeEntry through ColorsOf, with CurrentColors choosing the
 * skill of the present LessonDictionary. VerticalList and Strip both start from ScrollView and
 * then close one scroll direction.
 */
#include "trainers/dictionary/DictionaryArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/frame/FramePalette.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DropDownMenu.h"
#include "trainers/dictionary/LessonDictionary.h"

namespace tg {
namespace {

// The slot of one drop-down choice. Its plate is 8 lower than the slot, which leaves a gap between
// neighbours.
constexpr float ItemHeight = 104;

} // namespace

// Any skill other than Listen and Write gets an entry marked Learn, whose colours are the defaults
// of SkillTypeColor.
LessonDictionarySkillTheme::SkillTypeColor DictionaryArt::ThemeEntry(ProfileEnums::SkillType skill) {
    switch (skill) {
    case ProfileEnums::SkillType::Listen: return {skill, {0xF2, 0x99, 0x1D, 0xFF}, {0xD9, 0x7B, 0x00, 0xFF}};
    case ProfileEnums::SkillType::Write: return {skill, {0x8E, 0x6C, 0xEF, 0xFF}, {0x6F, 0x4F, 0xD6, 0xFF}};
    default: return {ProfileEnums::SkillType::Learn};
    }
}

DictionaryArt::SkillColors DictionaryArt::ColorsOf(ProfileEnums::SkillType skill) {
    const LessonDictionarySkillTheme::SkillTypeColor entry = ThemeEntry(skill);
    return {LessonDictionarySkillTheme::ToColor(entry.defaultColor), LessonDictionarySkillTheme::ToColor(entry.darkerColor)};
}

// Falls back to Learn while there is no LessonDictionary. The colours are read at the time of the
// call, so whatever was built with them does not follow a later change of skill.
DictionaryArt::SkillColors DictionaryArt::CurrentColors() {
    return ColorsOf(LessonDictionary::instance ? LessonDictionary::instance->skill : ProfileEnums::SkillType::Learn);
}

// Row paints its plate with this and RowButton takes it as the button's default colour; the two
// have to agree, or the plate would change colour once the button takes it over.
Color DictionaryArt::RowColor(const FramePalette& palette) { return palette.paper; }
Color DictionaryArt::Gold() { return Color::Rgba(0xF5, 0xB8, 0x00); }
Color DictionaryArt::Success() { return Color::Rgba(0x3C, 0xB3, 0x71); }

SceneObject& DictionaryArt::Row(SceneObject& parent, const char* name, float height, const FramePalette& palette) {
    SceneObject& row = SceneObject::Create(parent, name);
    row.Transform().SetSize({ListWidth, height});
    // The size is given twice: to the transform, and as the preferred size that a layout group
    // such as the one in VerticalList reads.
    auto& element = row.AddComponent<LayoutElement>();
    element.preferredHeight = height;
    element.preferredWidth = ListWidth;
    PopupArt::RoundedImage(row, RowColor(palette), 28);
    return row;
}

ButtonAnimated& DictionaryArt::RowButton(SceneObject& row, const FramePalette& palette) {
    // The row must already carry an Image, as one made by Row does, because the pointer is used
    // without a test.
    Image& plate = *row.GetComponent<Image>();
    // The plate has to catch pointer hits for the button on it to be clicked.
    plate.raycastTarget = true;
    auto& button = row.AddComponent<ButtonAnimated>();
    button.backgroundImage = &plate;
    button.defaultImageColor = RowColor(palette);
    button.pulseWhenClick = false;
    return button;
}

Text& DictionaryArt::RowLabel(SceneObject& row, const char* name, const PopupArt::TextStyle& style, Vector2 position,
                              Vector2 size) {
    // Works on a copy, so the caller's style keeps its own alignment.
    PopupArt::TextStyle left = style;
    left.alignment = Alignment::MiddleLeft;
    Text& label = PopupArt::Label(row, name, left, position, size);
    label.wrap = false;
    label.richText = false; // names and translations are plain text
    return label;
}

Localize& DictionaryArt::ParameterLabel(SceneObject& parent, const char* name, std::string_view key,
                                        const std::string& parameter, const PopupArt::TextStyle& style,
                                        Vector2 position, Vector2 size) {
    Text& label = PopupArt::Label(parent, name, style, position, size);
    label.wrap = false;
    // The parameter is only declared here, with an empty value. The caller gives the value later
    // through the returned Localize, as CategoryName::SetLevelTitle does with "level".
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                                std::vector<StringParameter>{{parameter, ""}});
}

Image& DictionaryArt::ProgressBar(SceneObject& parent, Vector2 position, float width, float height, Color fill,
                                  const FramePalette& palette) {
    SceneObject& bar = PopupArt::Box(parent, "Bar", position, {width, height});
    // A corner radius of half the height makes the ends of the bar round.
    PopupArt::RoundedImage(bar, palette.quiet, height / 2);
    SceneObject& fillObject = SceneObject::Create(bar, "Fill");
    fillObject.Transform().Stretch();
    Image& image = fillObject.AddComponent<Image>();
    // The fill object covers the whole bar and the image shows only a share of it, counted from
    // the left. The fill image is returned, not the bar, so the caller can set that share.
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::Left;
    image.color = fill;
    image.raycastTarget = false;
    return image;
}

Text& DictionaryArt::Badge(SceneObject& parent, const char* name, Vector2 position, float size, Color fill, Color ink,
                           std::string_view text) {
    SceneObject& badge = PopupArt::Box(parent, name, position, {size, size});
    Image& disc = badge.AddComponent<Image>();
    disc.sprite = UiSystem::Get().Shapes().Circle();
    disc.color = fill;
    disc.raycastTarget = false;
    // The text scales with the disc: a size of 100 gives a font size of 42. The label is returned,
    // so the caller can change the text but has no direct hold on the disc.
    Text& label = PopupArt::Label(badge, "Label", {.size = size * 0.42f, .color = ink, .bold = true}, {0, 0},
                                  {size, size});
    label.wrap = false;
    label.text = text;
    return label;
}

ButtonAnimated& DictionaryArt::RoundButton(SceneObject& parent, const char* name, Vector2 position, float size,
                                           Color fill, Color ink, std::string_view glyph) {
    // PillButton is given a width but no height, so the button and its label are both made square
    // afterwards. The empty key leaves the label free for the glyph, which is set as plain text
    // below.
    ButtonAnimated& button = PopupArt::PillButton(parent, name, {}, position, size, fill, ink);
    button.Owner().Transform().SetSize({size, size});
    button.backgroundImage->sprite = UiSystem::Get().Shapes().Circle();
    // Simple draws the circle as one whole picture instead of stretching it in slices like a pill.
    button.backgroundImage->type = Image::Type::Simple;
    button.labelText->Owner().Transform().SetSize({size, size});
    button.labelText->text = glyph;
    button.labelText->fontSize = size * 0.45f;
    return button;
}

ScrollRect& DictionaryArt::VerticalList(SceneObject& parent, const char* name, Vector2 position, Vector2 size) {
    // The content hangs from the top and grows with its rows.
    ScrollRect& scroll = ScrollView(parent, name, position, size, {0.5f, 1}, {ListWidth, 0});
    scroll.horizontal = false;
    SceneObject& content = *scroll.content;
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = RowGap;
    // Rows keep their preferred height even when they do not fill the list.
    layout.childForceExpandHeight = false;
    layout.childAlignment = Alignment::UpperCenter;
    // The content was created with a height of 0; the fitter gives it the height its rows and gaps
    // ask for, and without it there would be nothing to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    return scroll;
}

ScrollRect& DictionaryArt::Strip(SceneObject& parent, const char* name, Vector2 position, Vector2 size) {
    // The content starts at the left; its buttons give it its width.
    ScrollRect& scroll = ScrollView(parent, name, position, size, {0, 0.5f}, size);
    // The content starts as wide as the strip itself, so it scrolls only after the caller has
    // widened it.
    scroll.vertical = false;
    return scroll;
}

// Nests holder, viewport and content: the holder has the place and size, the viewport cuts off
// what lies outside, and the content is what moves. Callers add their rows or buttons to
// scroll.content.
ScrollRect& DictionaryArt::ScrollView(SceneObject& parent, const char* name, Vector2 position, Vector2 size,
                                      Vector2 contentAnchor, Vector2 contentSize) {
    SceneObject& holder = PopupArt::Box(parent, name, position, size);
    auto& scroll = holder.AddComponent<ScrollRect>();
    SceneObject& viewport = SceneObject::Create(holder, "Viewport");
    viewport.Transform().Stretch();
    // The mask needs a graphic to take its shape from; this one is clear and also hidden by
    // showMaskGraphic, so only its area matters.
    viewport.AddComponent<Image>().color = Color::Clear();
    viewport.AddComponent<Mask>().showMaskGraphic = false;
    SceneObject& content = SceneObject::Create(viewport, "Content");
    content.Transform().SetAnchors(contentAnchor, contentAnchor);
    // With anchor and pivot at the same point the content grows away from that edge: {0.5, 1}
    // keeps the top fixed and grows down, {0, 0.5} keeps the left fixed and grows right.
    content.Transform().pivot = contentAnchor;
    content.Transform().SetSize(contentSize);
    scroll.viewport = &viewport;
    scroll.content = &content;
    return scroll;
}

// Makes two separate trees: the caption button under `parent`, and the popup with its scrim and
// menu under `overlay`, where it can cover the rest of the screen. The DropDownMenu sits on the
// caption and is given the parts of both.
DropDownMenu& DictionaryArt::DropDown(SceneObject& parent, SceneObject& overlay, const char* name, Vector2 position,
                                      float width, const std::vector<Choice>& choices, const FramePalette& palette) {
    ButtonAnimated& caption = PopupArt::PillButton(parent, name, {}, position, width, palette.quiet, palette.ink);
    caption.labelText->fontSize = 42;
    Text& arrow = PopupArt::Label(caption.Owner(), "Arrow", {.size = 30, .color = palette.mutedInk},
                                  {width / 2 - 50, 0}, {60, 60});
    arrow.text = "\u25BC";
    auto& dropDown = caption.Owner().AddComponent<DropDownMenu>();
    dropDown.button = &caption;
    dropDown.captionText = caption.labelText;

    SceneObject& popup = SceneObject::Create(overlay, std::string(name) + "Choices");
    popup.Transform().Stretch();
    popup.AddComponent<CanvasGroup>();
    // The scrim is created before the menu, so it is drawn beneath it and leaves the choices in
    // front.
    SceneObject& scrim = SceneObject::Create(popup, "Scrim");
    scrim.Transform().Stretch();
    scrim.AddComponent<Image>().color = palette.backdrop.WithAlpha(0.25f);
    // Three choices give 3 * 104 + 32 = 344; the 32 is split into 16 above the first and 16 below
    // the last.
    const float height = ItemHeight * static_cast<float>(choices.size()) + 32;
    // Under the caption, in the overlay's space.
    const Vector2 at = caption.Owner().Transform().anchoredPosition + parent.Transform().anchoredPosition;
    // The position is the menu's centre, so taking off half the height puts its top edge 70 below
    // the caption's centre, however many choices there are. The sum above adds one parent only, so
    // `parent` must itself be placed directly in the overlay's space.
    SceneObject& menu = PopupArt::Box(popup, "Menu", {at.x, at.y - 70 - height / 2}, {width, height});
    PopupArt::RoundedImage(menu, palette.card, 32).raycastTarget = true;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Slots are counted down from the top edge. With three choices half the height is 172, and
        // the centres fall at 172 - 16 - 52 = 104, then 0, then -104.
        SceneObject& item = PopupArt::Box(menu, choices[i].value.c_str(),
                                          {0, height / 2 - 16 - ItemHeight * (static_cast<float>(i) + 0.5f)},
                                          {width - 32, ItemHeight - 8});
        Image& plate = PopupArt::RoundedImage(item, palette.card, 24);
        plate.raycastTarget = true;
        auto& toggle = item.AddComponent<Toggle>();
        SceneObject& mark = PopupArt::Box(item, "Check", {width / 2 - 70, 0}, {56, 56});
        Text& check = PopupArt::Label(mark, "Mark", {.size = 44, .color = DictionaryArt::CurrentColors().darker,
                                                     .bold = true}, {0, 0}, {56, 56});
        check.text = "\u2713";
        // The toggle shows its graphic only while it is on, so the tick marks the chosen item.
        toggle.graphic = &check;
        Text& label = PopupArt::LocalizedText(item, "Label", choices[i].key,
                                              {.size = 42, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                              {-30, 0}, {width - 160, ItemHeight});
        // Each entry ties the stored value to the label and toggle made for it, in the order of
        // `choices`.
        dropDown.menuItemList.push_back({choices[i].value, {}, &label, &toggle});
    }
    dropDown.popup = &popup;
    dropDown.scrim = &scrim;
    dropDown.menu = &menu;
    return dropDown;
}

} // namespace tg
