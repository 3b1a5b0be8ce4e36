/*
 * Builds the recurring parts of the account and transfer dialogs under a parent the caller passes
 * in. Each method returns the object or component that the caller stores in a popup field, and
 * that popup later shows, hides or fills it. Panels, result lines and loading dots start inactive,
 * so they appear only once something activates them. Colours come mostly from the palette, which
 * is held by reference and must outlive the AccountArt.
 */
#include "online/sync/AccountArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>

namespace tg {

// The panel stretches over the card, so several panels can occupy the same area as long as the
// popup activates one at a time.
SceneObject& AccountArt::Panel(SceneObject& card, const char* name, const char* titleKey) const {
    SceneObject& panel = SceneObject::Create(card, name);
    panel.Transform().Stretch();
    PopupArt::LocalizedText(panel, "Title", titleKey, {.size = 60, .color = palette.ink, .bold = true}, {0, 520},
                            {Wide, 110});
    panel.SetActive(false);
    return panel;
}

// Main and Quiet differ only in their colour pair; a button needing other colours calls
// PopupArt::PillButton directly.
ButtonAnimated& AccountArt::Main(SceneObject& panel, const char* name, const char* key, float y) const {
    return PopupArt::PillButton(panel, name, key, {0, y}, Wide, palette.accent, palette.onAccent);
}

ButtonAnimated& AccountArt::Quiet(SceneObject& panel, const char* name, const char* key, float y) const {
    return PopupArt::PillButton(panel, name, key, {0, y}, Wide, palette.quiet, palette.ink);
}

// A coloured result line led by its icon; hidden until its outcome.
SceneObject& AccountArt::Message(SceneObject& panel, const char* name, const char* key, float y, bool good) const {
    const std::string icon = good ? "\u2705 " : "\u26A0\uFE0F ";
    Text& line = PopupArt::Label(panel, name, {.size = 42, .color = good ? Success : Failure}, {0, y}, {Wide, 110});
    line.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key);
    // The icon sits in a label of its own, so the translation stays the whole text.
    Text& mark = PopupArt::Label(line.Owner(), "Icon", {.size = 42}, {-Wide / 2 - 10, 0}, {70, 70});
    // The mark sits at x = -760 / 2 - 10 = -390, by the left end of the line. As a child of the
    // line it appears and disappears with it.
    mark.text = icon;
    line.Owner().SetActive(false);
    return line.Owner();
}

// Three dots that the dialog swells in turn while a request is out.
SceneObject& AccountArt::Loading(SceneObject& panel, const char* name, float y) const {
    SceneObject& dots = SceneObject::Create(panel, name);
    dots.Transform().anchoredPosition = {0, y};
    dots.Transform().SetSize({240, 80});
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = SceneObject::Create(dots, "Dot" + std::to_string(i + 1));
        // For i = 0, 1, 2 the offsets are -70, 0 and 70, which centres the row on the middle dot.
        dot.Transform().anchoredPosition = {(i - 1) * 70.0f, 0};
        dot.Transform().SetSize({30, 30});
        Image& image = dot.AddComponent<Image>();
        image.sprite = UiSystem::Get().Shapes().Circle();
        image.color = palette.accent;
        image.raycastTarget = false;
    }
    dots.SetActive(false);
    return dots;
}

// A labelled pill-shaped entry with its placeholder; passwords show dots.
InputField& AccountArt::Field(SceneObject& panel, const char* name, const char* key, float y, InputField::ContentType type) const {
    // The label goes 100 above the entry, so a field at y = 260 has its label at 360; leave room
    // for it when stacking fields.
    PopupArt::LocalizedText(panel, (std::string(name) + "Label").c_str(), key,
                            {.size = 38, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                            {0, y + 100}, {Wide, 60});
    SceneObject& field = SceneObject::Create(panel, name);
    field.Transform().anchoredPosition = {0, y};
    field.Transform().SetSize({Wide, 120});
    Image& pill = PopupArt::RoundedImage(field, palette.quiet, 60);
    // The pill is the entry's background and also its target graphic, so it has to receive the
    // pointer.
    pill.raycastTarget = true;
    auto& input = field.AddComponent<InputField>();
    input.targetGraphic = &pill;
    input.contentType = type;
    // A width of 760 - 80 = 680 leaves 40 at each end, clear of the pill's rounded sides.
    Text& typed = PopupArt::Label(field, "Text", {.size = 48, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                  {0, 0}, {Wide - 80, 90});
    typed.wrap = false;
    // Typed markup is shown as the characters entered instead of being applied as formatting.
    typed.richText = false;
    input.textComponent = &typed;
    // The placeholder uses the label's key, so both show the same translation.
    Text& hint = PopupArt::LocalizedText(field, "Placeholder", key,
                                         {.size = 44, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                                         {0, 0}, {Wide - 80, 90});
    input.placeholder = &hint;
    return input;
}

// The date starts empty; the returned Localize is the caller's handle for filling it in later
// under the name "date".
Localize& AccountArt::Dated(SceneObject& panel, const char* name, const char* key, float y) const {
    Text& label = PopupArt::Label(panel, name, {.size = 64, .color = palette.ink, .bold = true}, {0, y}, {Wide, 200});
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                                std::vector<StringParameter>{{"date", ""}});
}

} // namespace tg
