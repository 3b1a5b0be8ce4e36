/*
 * Builds the two promotion popups and wraps them for callers that know only the NeighbourPopup
 * interface. A template creates the objects and fills the component's button fields; an Open
 * method makes an instance from its template under the given layer and returns a handle to show
 * and hide it. AppLink stands apart and only maps a course to a store link.
 */
#include "online/promo/PromoArt.h"

#include "online/promo/CrossPromoPopup.h"
#include "online/promo/TovrikPromoPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

using Language = Dictionary::LanguageType;

// One line of the list: object name, flag characters, text key, and the CrossPromoPopup field that
// receives the button.
struct Row {
    const char* name;
    const char* flag;
    const char* key;
    Ref<ButtonAnimated> CrossPromoPopup::*button;
};
// RowWidth covers flag and button together; the button alone is 80 narrower.
constexpr float RowWidth = 800, RowHeight = 116, RowGap = 14;

} // namespace

Template PromoArt::CrossPromo() {
    return {"CrossPromoPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "CrossPromoPopup");
                auto& popup = root.AddComponent<CrossPromoPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {920, 1640}, {0, 0}, palette);
                PopupArt::LocalizedText(card, "Title", "POPUP_CP_TITLE", {.size = 58, .color = palette.ink, .bold = true},
                                        {0, 730}, {780, 100});
                // The language flags are pairs of regional indicator symbols, such as G and B for
                // English, and need a font or renderer that joins them. The first row uses a
                // single globe character instead.
                const Row rows[] = {
                    {"Tovrik", "\U0001F30D", "POPUP_CP_TOVRIK", &CrossPromoPopup::tovrikButton},
                    {"English", "\U0001F1EC\U0001F1E7", "POPUP_CP_ENGLISH", &CrossPromoPopup::englishButton},
                    {"Spanish", "\U0001F1EA\U0001F1F8", "POPUP_CP_SPANISH", &CrossPromoPopup::spanishButton},
                    {"French", "\U0001F1EB\U0001F1F7", "POPUP_CP_FRENCH", &CrossPromoPopup::frenchButton},
                    {"German", "\U0001F1E9\U0001F1EA", "POPUP_CP_GERMAN", &CrossPromoPopup::germanButton},
                    {"Italian", "\U0001F1EE\U0001F1F9", "POPUP_CP_ITALIAN", &CrossPromoPopup::italianButton},
                    {"Russian", "\U0001F1F7\U0001F1FA", "POPUP_CP_RUSSIAN", &CrossPromoPopup::russianButton},
                    {"Portuguese", "\U0001F1F5\U0001F1F9", "POPUP_CP_PORTUGUESE", &CrossPromoPopup::portugueseButton},
                    {"Japanese", "\U0001F1EF\U0001F1F5", "POPUP_CP_JAPANESE", &CrossPromoPopup::japaneseButton},
                    {"Korean", "\U0001F1F0\U0001F1F7", "POPUP_CP_KOREAN", &CrossPromoPopup::koreanButton},
                };
                // Each row goes down by 116 + 14 = 130, so the ten centres run from 600 to 600 - 9
                // * 130 = -570. The last row ends at -628, and the card at -820. An eleventh row
                // would be centred at -700.
                float y = 600;
                for (const Row& row : rows) {
                    // Centred at x = 40 and 720 wide, the button covers -320 to 400. The flag,
                    // centred at -390 and 110 wide, ends at -335, so the two don't overlap.
                    ButtonAnimated& button = PopupArt::PillButton(card, row.name, row.key, {40, y}, RowWidth - 80,
                                                                  palette.quiet, palette.ink);
                    // PillButton is given a width but no height, so the height is set here to
                    // match the row step.
                    button.Owner().Transform().SetSize({RowWidth - 80, RowHeight});
                    // Flag and button are siblings on the card. The flag's name is the row's name
                    // plus a suffix, as in "TovrikFlag".
                    Text& flag = PopupArt::Label(card, (std::string(row.name) + "Flag").c_str(), {.size = 64},
                                                 {-RowWidth / 2 + 10, y}, {110, 110});
                    // Set directly and not through a text key, since a flag is the same in every
                    // interface language.
                    flag.text = row.flag;
                    // Fills the field that CrossPromoPopup::Awake reads; a button that isn't
                    // stored here would get no handler.
                    popup.*row.button = &button;
                    y -= RowHeight + RowGap;
                }
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

Template PromoArt::TovrikPromo() {
    return {"TovrikPromoPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "TovrikPromoPopup");
                auto& popup = root.AddComponent<TovrikPromoPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {920, 1240}, {0, 0}, palette);
                // The square covers y from -300 to 540 on a card that reaches from -620 to 620,
                // which leaves the lower part to the install button at -470.
                SceneObject& picture = SceneObject::Create(card, "Banner");
                picture.Transform().anchoredPosition = {0, 120};
                picture.Transform().SetSize({840, 840});
                Image& banner = picture.AddComponent<Image>();
                // A banner that isn't square is fitted inside the 840 by 840 area without being
                // stretched. No sprite is set here; it comes through SetBanner.
                banner.preserveAspect = true;
                banner.raycastTarget = false;
                popup.banner = &banner;
                popup.installButton = &PopupArt::PillButton(card, "Install", "POPUP_TP_INSTALL", {0, -470}, 600,
                                                            palette.accent, palette.onAccent);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

NeighbourPopup<> PromoArt::OpenCrossPromo(SceneObject& layer) {
    // This popup needs no argument to be shown, so the general wrapper is enough.
    return NeighbourPopup<>::Of(CrossPromoPopup::CreateInstance(CrossPromo(), layer));
}

// The handle is put together by hand because its Show takes a sprite, which has to be on the
// banner before the popup appears.
NeighbourPopup<Sprite> PromoArt::OpenTovrikPromo(SceneObject& layer) {
    TovrikPromoPopup& popup = TovrikPromoPopup::CreateInstance(TovrikPromo(), layer);
    Ref<TovrikPromoPopup> ref(&popup);
    NeighbourPopup<Sprite> face;
    face.popup = ref;
    face.Show = [ref](Sprite sprite) {
        // The handle may outlive the popup. The reference is tested on each call, so showing or
        // hiding a destroyed popup does nothing.
        if (ref) ref->SetBanner(sprite).Show();
    };
    face.Hide = [ref] {
        if (ref) ref->Hide();
    };
    // Points into the popup itself, so it can be used only while the popup exists.
    face.OnHide = &popup.OnHide;
    return face;
}

std::string PromoArt::AppLink(Dictionary::LanguageType course) {
    // The link is built at the time of the call from the current package ids. A language that
    // isn't listed, including one added to the enumeration later, falls to the default.
    switch (course) {
    case Language::English: return CrossPromoPopup::GetAppLinkEnglish();
    case Language::Spanish: return CrossPromoPopup::GetAppLinkSpanish();
    case Language::French: return CrossPromoPopup::GetAppLinkFrench();
    case Language::German: return CrossPromoPopup::GetAppLinkGerman();
    case Language::Italian: return CrossPromoPopup::GetAppLinkItalian();
    case Language::Russian: return CrossPromoPopup::GetAppLinkRussian();
    case Language::Portuguese: return CrossPromoPopup::GetAppLinkPortuguese();
    case Language::Japanese: return CrossPromoPopup::GetAppLinkJapanese();
    case Language::Korean: return CrossPromoPopup::GetAppLinkKorean();
    default: return CrossPromoPopup::GetAppLinkTovrik();
    }
}

} // namespace tg
