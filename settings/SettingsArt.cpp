/*
 * Builds the setting popups in code. Each popup function returns a Template whose function, run
 * later with a parent, creates the objects, adds the popup component and fills in its references.
 * Popups over an enumeration go from EnumPopup through Members to ChoicePopup, which makes the
 * card and its ChoiceRow strips; an Extra reserves space on the card and draws into it, as for
 * sliders or the name field. The date popup is put together by hand. Positions are relative to the
 * parent's centre with y upwards, so a distance from the card's top is turned into y by
 * subtracting it from half the card's height.
 */
#include "settings/SettingsArt.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "settings/ArticleSettings.h"
#include "settings/CourseSettings.h"
#include "settings/DateOfBirthSettings.h"
#include "settings/DictionaryVersionSettings.h"
#include "settings/EffectsSettings.h"
#include "settings/GenderSettings.h"
#include "settings/KeyboardSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/MusicSettings.h"
#include "settings/NameSettings.h"
#include "settings/PopupSettingsElement.h"
#include "settings/SettingNames.h"
#include "settings/ScreenOrientationSettings.h"
#include "settings/SpeakerSettings.h"
#include "settings/TranscriptionSettings.h"
#include "settings/VolumeSettings.h"
#include "settings/WordFormatSettings.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/ScrollListArt.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tg::settings {
namespace {

constexpr float CardWidth = 920;
constexpr Vector2 ChoiceSize{820, 120};
constexpr float ChoiceSpacing = 14;
// A longer list scrolls inside the height of nine rows: 9 * (120 + 14) = 1206. With header and
// foot the card is then 1446 high, however many choices there are.
constexpr int VisibleChoices = 9;
constexpr float HeaderHeight = 190;
constexpr float FootHeight = 50;

using Language = Dictionary::LanguageType;

// The value names the row's object and becomes the element's value, by which the popup tells its
// rows apart; the key is the translation key of the label.
struct Choice {
    std::string value;
    std::string key;
    std::string icon; // of the settings sheet; "" for none
};

// Takes no touches, so a tap on an icon or a checkmark reaches the strip below it.
Image& Picture(SceneObject& parent, const char* name, Vector2 position, Vector2 size, const Sprite& sprite) {
    Image& image = PopupArt::Box(parent, name, position, size).AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A scrolling column under the card's title; its content is the rows' parent.
SceneObject& Column(SceneObject& card, float top, float height) {
    SceneObject& view = SceneObject::Create(card, "List");
    view.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchors and pivot both sit at the middle of the upper edge, so the offset below is simply
    // the distance from the card's top, whatever the card's height.
    view.Transform().pivot = {0.5f, 1};
    view.Transform().anchoredPosition = {0, -top};
    view.Transform().SetSize({ChoiceSize.x + 40, height});
    return *ScrollListArt::Column(view, ChoiceSpacing).content;
}

// A choice row: icon, label and checkmark on a tappable rounded strip, laid
// out from the right in a right-to-left interface.
PopupSettingsElement& ChoiceRow(SceneObject& parent, const Choice& choice, bool startOn, const FramePalette& palette) {
    // Horizontal positions below are worked out for left-to-right reading and multiplied by this
    // sign, which mirrors the row. The language is read when the row is built, so an existing row
    // does not turn round by itself.
    const float side = LocalizationManager::IsRightToLeft(LocalizationTable::CurrentLanguage()) ? -1.0f : 1.0f;
    SceneObject& row = SceneObject::Create(parent, choice.value.c_str());
    row.Transform().SetSize(ChoiceSize);
    // The strip is the part that takes the touch for the whole row; icon and checkmark let it
    // through.
    PopupArt::RoundedImage(row, palette.quiet, 36).raycastTarget = true;
    auto& button = row.AddComponent<ButtonAnimated>();
    button.shakeWhenNotInteractable = false;
    // The strip runs from -410 to 410, and the text may reach 300, clear of the checkmark at 310
    // to 380. With an icon the text starts at -410 + 150 = -260, is 560 wide and has its centre at
    // 20, or at -20 when mirrored. Without an icon it starts at -370 and is 670 wide.
    const float start = -ChoiceSize.x / 2, end = ChoiceSize.x / 2 - 110; // from the reading side
    float textStart = start + 40;
    if (!choice.icon.empty()) {
        Picture(row, "Icon", {side * (start + 80), 0}, {84, 84}, SettingsArt::Icon(choice.icon));
        textStart = start + 150;
    }
    const float labelWidth = end - textStart;
    PopupArt::LocalizedText(row, "Label", choice.key,
                            {.size = 44, .color = palette.ink,
                             .alignment = side > 0 ? Alignment::MiddleLeft : Alignment::MiddleRight},
                            {side * (textStart + labelWidth / 2), 0}, {labelWidth, ChoiceSize.y - 10})
        .wrap = true;
    // Sits on the same object as the button, where the element expects to find it.
    auto& element = row.AddComponent<PopupSettingsElement>();
    element.value = choice.value;
    element.isOn = startOn;
    element.onSprite = SettingsArt::Icon("check_on");
    element.offSprite = SettingsArt::Icon("check_off");
    element.checkmark =
        &Picture(row, "Checkmark", {side * (ChoiceSize.x / 2 - 65), 0}, {70, 70}, element.offSprite);
    return element;
}

// Room that a popup needs on its card besides the rows: above lies between header and rows, below
// between rows and foot. Both enlarge the card, and build may be left empty.
template <class P>
struct Extra {
    float above = 0, below = 0;
    // With the card and the top of the rows and of the space below them.
    std::function<void(P&, SceneObject& card, float rowsTop, float belowTop, const FramePalette&)> build;
};

// A popup of choice rows: the membrane, a card with its title and close
// button, the rows in a scrolling column, stored hidden.
template <class P>
Template ChoicePopup(const char* name, std::string titleKey, std::vector<Choice> choices, bool startOn,
                     Extra<P> extra = {}) {
    // The function runs long after this call has returned, so it holds copies. The name is kept as
    // a bare pointer and must therefore be a literal or live as long as the template.
    return {name, [name, titleKey, choices, startOn, extra](SceneObject& layer) -> SceneObject& {
                // Fetched when the popup is built, not when the template is made.
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(layer, name);
                auto& popup = root.AddComponent<P>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                // Two choices give 2 * 134 = 268 for the rows and a card of 190 + 268 + 50 = 508.
                // No choices give 0, and the extra space alone sets the height.
                const int shown = std::min(static_cast<int>(choices.size()), VisibleChoices);
                const float rows = shown == 0 ? 0 : shown * (ChoiceSize.y + ChoiceSpacing);
                const float height = HeaderHeight + extra.above + rows + extra.below + FootHeight;
                SceneObject& card = PopupArt::Card(root, {CardWidth, height}, {0, 0}, palette);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                PopupArt::LocalizedText(card, "Title", titleKey, {.size = 64, .color = palette.ink, .bold = true},
                                        {0, height / 2 - 100}, {CardWidth - 260, 100});
                const float rowsTop = HeaderHeight + extra.above;
                // A popup without choices gets no list, and its groupContainer stays unset.
                if (!choices.empty()) {
                    SceneObject& content = Column(card, rowsTop, rows);
                    popup.groupContainer = &content;
                    for (const Choice& choice : choices) ChoiceRow(content, choice, startOn, palette);
                }
                // Runs after the rows exist. Both distances are measured down from the card's top
                // edge. The first is the header's height, thus the top of the space above the
                // rows, which is the rows' own top as long as above is 0.
                if (extra.build) extra.build(popup, card, HeaderHeight, rowsTop + rows, palette);
                return root;
            }};
}

// Rows of one enumeration: the member's name, its key and its icon.
template <class E>
std::vector<Choice> Members(std::string (*key)(E), std::vector<std::string> icons) {
    // Names, values and icons are matched by position: the icons must follow the order of
    // SettingNames and be at least as many as the names, because icons[i] is not checked.
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < SettingNames<E>::names.size(); ++i)
        choices.push_back({std::string(SettingNames<E>::names[i]), key(static_cast<E>(i)), icons[i]});
    return choices;
}

template <class P>
void Icons(P& popup, const std::vector<Choice>& choices) {
    // Appended in the order of the choices, so for an enumeration the sprite's index equals the
    // member's value.
    for (const Choice& choice : choices) popup.iconSprites.push_back(SettingsArt::Icon(choice.icon));
}

// A popup over one enumeration whose rows and icons are its members'.
template <class P, class E>
Template EnumPopup(const char* name, std::string titleKey, std::string (*key)(E), std::vector<std::string> icons,
                   Extra<P> extra = {}, bool startOn = true) {
    const std::vector<Choice> choices = Members<E>(key, std::move(icons));
    // Copied out first, since the next statement replaces extra.build with a function that calls
    // this one. The wrapper adds the icons, then runs the popup's own part if there is one.
    auto build = extra.build;
    extra.build = [choices, build](P& popup, SceneObject& card, float top, float below, const FramePalette& palette) {
        Icons(popup, choices);
        if (build) build(popup, card, top, below, palette);
    };
    return ChoicePopup<P>(name, std::move(titleKey), choices, startOn, extra);
}

// Ten dots between a minus and a plus button.
DotSlider& Slider(SceneObject& parent, const char* name, float y, const FramePalette& palette) {
    SceneObject& holder = PopupArt::Box(parent, name, {0, y}, {ChoiceSize.x, 110});
    SceneObject& dots = PopupArt::Box(holder, "Dots", {0, 0}, {560, 60});
    const Sprite full = UiSystem::Get().Shapes().Circle(), empty = UiSystem::Get().Shapes().Ring(0.3f);
    // Empty at first: the slider wakes at 0, and a dot it must change would bounce.
    for (int i = 0; i < 10; ++i) {
        // The centres run from -252 to -252 + 56 * 9 = 252, so the ten dots lie evenly about the
        // middle of the 560 wide box, with gaps of 56 - 44 = 12.
        Image& image = Picture(dots, ("Dot" + std::to_string(i)).c_str(), {-252.0f + 56 * i, 0}, {44, 44}, empty);
        image.preserveAspect = false;
        image.color = palette.accent;
    }
    // Added to the object that holds the dots, after all ten have been created.
    auto& slider = dots.AddComponent<DotSlider>();
    slider.fullSprite = full;
    slider.emptySprite = empty;
    // Captures by reference, which is fine because it is called just below and not kept.
    const auto step = [&](const char* buttonName, const char* glyph, float x) -> ButtonAnimated& {
        SceneObject& object = PopupArt::Box(holder, buttonName, {x, 0}, {100, 100});
        Image& background = object.AddComponent<Image>();
        background.sprite = UiSystem::Get().Shapes().Circle();
        background.color = palette.quiet;
        auto& button = object.AddComponent<ButtonAnimated>();
        Text& label = PopupArt::Label(object, "Glyph", {.size = 64, .color = palette.ink, .bold = true}, {0, 4}, {100, 100});
        // Set directly and not through a key: the sign is the same in every language.
        label.text = glyph;
        label.wrap = false;
        return button;
    };
    // Centres at -350 and 350. A button 100 wide then ends at 300 from the middle, 20 short of the
    // box of dots, which reaches 280.
    slider.decreaseButton = &step("Decrease", "\u2212", -ChoiceSize.x / 2 + 60);
    slider.increaseButton = &step("Increase", "+", ChoiceSize.x / 2 - 60);
    return slider;
}

Text& Caption(SceneObject& card, const char* name, std::string_view key, float y, const FramePalette& palette) {
    return PopupArt::LocalizedText(card, name, key, {.size = 40, .color = palette.mutedInk, .bold = true},
                                   {0, y}, {ChoiceSize.x, 60});
}

// A strip of the calendar, a row of cells.
SceneObject& Strip(SceneObject& card, const char* name, float y, float height, ScrollRect*& scroll) {
    // Hands back two things: the scroll view through the reference and, as the result, its
    // content, which is the parent for the cells. The date popup needs both.
    scroll = &ScrollListArt::Row(PopupArt::Box(card, name, {0, y}, {CardWidth - 80, height}), 6);
    return *scroll->content;
}

// A calendar cell: a round mark behind a number or a name.
Template DateCellTemplate(const char* name, Vector2 size, float fontSize, bool tappable) {
    return {name, [name, size, fontSize, tappable](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& object = PopupArt::Box(parent, name, {0, 0}, size);
                // The cell is delivered switched off, so whoever makes one has to activate it
                // after filling it in.
                object.SetActive(false);
                auto& cell = object.AddComponent<DateCell>();
                Image& hit = object.AddComponent<Image>();
                // An invisible image over the full cell serves as the touch area, so a tap need
                // not hit the digits or the mark. In a cell that is not tappable it lets touches
                // through.
                hit.color = Color::Clear();
                hit.raycastTarget = tappable;
                SceneObject& mark = PopupArt::Box(object, "Background", {0, 0}, size - Vector2{8, 8});
                // The mark is 8 smaller than the cell both ways, so this radius is half its
                // shorter side and rounds the ends fully. For a 112 by 98 cell the mark is 104 by
                // 90 and the radius 49 - 4 = 45.
                PopupArt::RoundedImage(mark, palette.accent, std::min(size.x, size.y) / 2 - 4);
                mark.SetActive(false);
                cell.background = mark.GetComponent<Image>();
                cell.text = &PopupArt::Label(object, "Text", {.size = fontSize, .color = palette.ink, .bold = !tappable},
                                             {0, 0}, size);
                cell.text->wrap = false;
                // Cells that are not tappable, the weekday names, have no button, and cell.button
                // stays unset for them.
                if (tappable) {
                    auto& button = object.AddComponent<ButtonAnimated>();
                    button.shakeWhenNotInteractable = false;
                    cell.button = &button;
                }
                return object;
            }};
}

Template Separator(const char* name, Vector2 size) {
    return {name, [name, size](SceneObject& parent) -> SceneObject& {
                SceneObject& object = PopupArt::Box(parent, name, {0, 0}, size);
                // Off like the cells, so a copy has to be activated by its maker.
                object.SetActive(false);
                Image& line = object.AddComponent<Image>();
                line.color = FramePalette::Get().quiet;
                line.raycastTarget = false;
                return object;
            }};
}

// Changes the letters a to z and leaves other characters alone, independent of the system's
// locale; the translation keys built from it are thus the same on every desktop.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

} // namespace

Sprite SettingsArt::Icon(std::string_view name) {
    const SpriteSheet::ByName& icons = UiSystem::Get().Sheet("Settings Icons/settings_icons");
    const auto found = icons.find(name);
    // An unknown name gives an empty sprite and no error, so a misspelt icon shows up only as a
    // blank picture.
    return found == icons.end() ? Sprite{} : found->second;
}

} // namespace tg::settings

namespace tg::settings {
namespace {

// The sheet names its language icons like the enumeration's members, so the names serve as icon
// names, in the order Members relies on.
std::vector<std::string> LanguageIcons() {
    std::vector<std::string> icons;
    for (std::string_view name : SettingNames<Language>::names) icons.emplace_back(name);
    return icons;
}

} // namespace

// The longest list, with thirty rows of which nine fit at a time.
Template SettingsArt::LanguagePopup() {
    return EnumPopup<LanguageSettings, Language>("LanguageSettings", "SETTINGS_ROW_LANGUAGE", &LanguageSettings::ToKeyName,
                                                 LanguageIcons());
}

Template SettingsArt::CoursePopup() {
    Extra<CourseSettings> extra;
    // Holds the caption and two lines of buttons: the second line's centre is 320 below the top of
    // this space, and its 130 high buttons end at 385.
    extra.below = 420;
    extra.build = [](CourseSettings& popup, SceneObject& card, float, float below, const FramePalette& palette) {
        // Icons for all languages, although the popup has one row, so that a sprite's index is the
        // language's value: Japanese is found at 22. EnumPopup would have stored just the icons of
        // the rows.
        for (const std::string& icon : LanguageIcons()) popup.iconSprites.push_back(Icon(icon));
        popup.defaultIconSprite = Icon("course");
        // Turns the distance from the card's top into a y. The card is 190 + 134 + 420 + 50 = 794
        // high and the space starts at 324, so top is 397 - 324 = 73.
        const float top = card.Transform().Size().y / 2 - below;
        Caption(card, "OtherCourses", "SETTINGS_OTHER_COURSES", top - 50, palette);
        for (std::size_t i = 0; i < CourseSettings::AppLanguages.size(); ++i) {
            // Five buttons fill the first line, at -320 to 320. From the sixth on they move 80 to
            // the right and 150 down, so a second line of four stands at -240, -80, 80 and 240,
            // centred under the first.
            const float x = (static_cast<float>(i % 5) - 2) * 160 + (i >= 5 ? 80 : 0);
            const float y = top - 170 - (i >= 5 ? 150 : 0);
            SceneObject& object =
                PopupArt::Box(card, ("App" + NameOf(CourseSettings::AppLanguages[i])).c_str(), {x, y}, {130, 130});
            Image& disc = object.AddComponent<Image>();
            disc.sprite = UiSystem::Get().Shapes().Circle();
            disc.color = palette.quiet;
            Picture(object, "Icon", {0, 0}, {90, 90}, Icon(NameOf(CourseSettings::AppLanguages[i])));
            // Same index as in AppLanguages, which is how a button is matched to its language.
            popup.appButtons[i] = &object.AddComponent<ButtonAnimated>();
        }
    };
    return ChoicePopup<CourseSettings>("CourseSettings", "SETTINGS_ROW_COURSE",
                                       {{"Japanese", CourseSettings::ToKeyName(Language::Japanese), "Japanese"}}, true,
                                       extra);
}

Template SettingsArt::TranscriptionPopup() {
    return EnumPopup<TranscriptionSettings, Dictionary::TranscriptionType>(
        "TranscriptionSettings", "SETTINGS_ROW_TRANSCRIPTION", &TranscriptionSettings::ToKeyName,
        {"transcription_none", "transcription_phonetic", "transcription_native"});
}

Template SettingsArt::WordFormatPopup() {
    return EnumPopup<WordFormatSettings, Dictionary::WordFormat>(
        "WordFormatSettings", "SETTINGS_ROW_WORD_FORMAT", &WordFormatSettings::ToKeyName,
        {"format_kanji", "format_kanji_hiragana", "format_hiragana_kanji", "format_hiragana"});
}

Template SettingsArt::ArticlePopup() {
    return EnumPopup<ArticleSettings, ProfileEnums::ArticleType>("ArticleSettings", "SETTINGS_ROW_ARTICLES",
                                                                 &ArticleSettings::ToKeyName,
                                                                 {"article_with", "article_trim"});
}

Template SettingsArt::KeyboardPopup() {
    return EnumPopup<KeyboardSettings, ProfileEnums::KeyboardType>("KeyboardSettings", "SETTINGS_ROW_KEYBOARD",
                                                                   &KeyboardSettings::ToKeyName,
                                                                   {"keyboard_simple", "keyboard_full"});
}

Template SettingsArt::SpeakerPopup() {
    Extra<SpeakerSettings> extra;
    // The caption is centred 50 and the slider 150 below the top; being 110 high, the slider ends
    // at 205, inside this space.
    extra.below = 220;
    extra.build = [](SpeakerSettings& popup, SceneObject& card, float, float below, const FramePalette& palette) {
        const float top = card.Transform().Size().y / 2 - below;
        Caption(card, "SpeedCaption", "SETTINGS_SPEAKER_SPEED", top - 50, palette);
        popup.speakerSpeed = &Slider(card, "Speed", top - 150, palette);
    };
    return EnumPopup<SpeakerSettings, ProfileEnums::SpeakerType>(
        "SpeakerSettings", "SETTINGS_ROW_SPEAKER", &SpeakerSettings::ToKeyName,
        {"speaker_hakuren", "speaker_neyumi", "speaker_random"}, extra);
}

Template SettingsArt::VolumePopup() {
    Extra<VolumeSettings> extra;
    // One band of 190 for each of the four lines; it must match the number of lines and the step
    // of y below, or the last slider would run into the foot or past the card.
    extra.below = 4 * 190;
    extra.build = [](VolumeSettings& popup, SceneObject& card, float, float below, const FramePalette& palette) {
        const float top = card.Transform().Size().y / 2 - below;
        // The pointer to member lets one loop fill four different slider fields of the popup.
        struct Line {
            const char* name;
            const char* key;
            Ref<DotSlider> VolumeSettings::*slider;
        };
        const Line lines[] = {{"Music", "SETTINGS_VOLUME_MUSIC", &VolumeSettings::musicDotSlider},
                              {"Sound", "SETTINGS_VOLUME_SOUND", &VolumeSettings::soundDotSlider},
                              {"Voice", "SETTINGS_VOLUME_VOICE", &VolumeSettings::voiceDotSlider},
                              {"Ads", "SETTINGS_VOLUME_ADS", &VolumeSettings::adsDotSlider}};
        float y = top;
        for (const Line& line : lines) {
            Caption(card, (std::string(line.name) + "Caption").c_str(), line.key, y - 40, palette);
            // Member access binds tighter than .*, so this reads as popup.*(line.slider).
            popup.*line.slider = &Slider(card, line.name, y - 125, palette);
            y -= 190;
        }
    };
    // No choices: the card consists of the header, the sliders and the foot, 190 + 760 + 50 = 1000
    // high.
    return ChoicePopup<VolumeSettings>("VolumeSettings", "SETTINGS_ROW_VOLUME", {}, true, extra);
}

Template SettingsArt::EffectsPopup() {
    std::vector<Choice> choices;
    // The value stays as spelled in SwitchRows, while the key takes it in upper case. The icon
    // name is empty, so the label moves up to the row's edge.
    for (std::string_view row : EffectsSettings::SwitchRows)
        choices.push_back({std::string(row), "SETTINGS_EFFECT_" + Upper(row), ""});
    return ChoicePopup<EffectsSettings>("EffectsSettings", "SETTINGS_ROW_EFFECTS", choices, true);
}

Template SettingsArt::MusicPopup() {
    return EnumPopup<MusicSettings, ProfileEnums::MusicType>(
        "MusicSettings", "SETTINGS_ROW_MUSIC", &MusicSettings::ToKeyName,
        {"music_random", "music_happy", "music_magic", "music_rhythmic", "music_none"});
}

Template SettingsArt::NamePopup() {
    Extra<NameSettings> extra;
    // The avatar and the name field go between the header and the gender rows.
    extra.above = 200;
    extra.build = [](NameSettings& popup, SceneObject& card, float top, float, const FramePalette& palette) {
        popup.maleIconSprite = Icon("male");
        popup.femaleIconSprite = Icon("female");
        // The centre lies 90 below the header, so the 150 high avatar covers 15 to 165 of the 200
        // reserved.
        const float y = card.Transform().Size().y / 2 - top - 90;
        SceneObject& avatar = PopupArt::Box(card, "Avatar", {-ChoiceSize.x / 2 + 75, y}, {150, 150});
        Image& disc = avatar.AddComponent<Image>();
        disc.sprite = UiSystem::Get().Shapes().Circle();
        disc.color = palette.quiet;
        disc.raycastTarget = false;
        popup.nameIcon = &Picture(avatar, "Icon", {0, 0}, {110, 110}, popup.femaleIconSprite);
        // The field spans -220 to 410: it starts 40 beside the avatar, which ends at -260, and
        // finishes flush with the rows.
        SceneObject& wrap = PopupArt::Box(card, "Name", {95, y}, {ChoiceSize.x - 190, PopupArt::ButtonHeight});
        Image& pill = PopupArt::RoundedImage(wrap, palette.quiet, PopupArt::ButtonHeight / 2);
        // The pill is the touch area that brings the input field to life.
        pill.raycastTarget = true;
        auto& input = wrap.AddComponent<InputField>();
        input.targetGraphic = &pill;
        input.characterLimit = 20;
        Text& typed = PopupArt::Label(wrap, "Text", {.size = 50, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                      {0, 0}, {ChoiceSize.x - 250, 90});
        typed.wrap = false;
        // What is typed is shown as it is; markup characters in a name are not read as formatting.
        typed.richText = false;
        input.textComponent = &typed;
        input.placeholder = &PopupArt::LocalizedText(wrap, "Placeholder", "SETTINGS_NAME_HINT",
                                                     {.size = 46, .color = palette.mutedInk,
                                                      .alignment = Alignment::MiddleLeft},
                                                     {0, 0}, {ChoiceSize.x - 250, 90});
        popup.nameInputField = &input;
    };
    // Off at first, so that the first opening shows the stored gender's avatar.
    return EnumPopup<NameSettings, ProfileEnums::GenderType>("NameSettings", "SETTINGS_ROW_NAME",
                                                             &GenderSettings::ToKeyName, {"male", "female"}, extra,
                                                             false);
}

Template SettingsArt::GenderPopup() {
    return EnumPopup<GenderSettings, ProfileEnums::GenderType>("GenderSettings", "SETTINGS_ROW_GENDER",
                                                               &GenderSettings::ToKeyName, {"male", "female"});
}

Template SettingsArt::ScreenOrientationPopup() {
    return EnumPopup<ScreenOrientationSettings, ProfileEnums::ScreenOrientationType>(
        "ScreenOrientationSettings", "SETTINGS_ROW_SCREEN_ORIENTATION", &ScreenOrientationSettings::ToKeyName,
        {"portrait", "landscape", "portland"});
}

// The value is a version text and not an enumeration's member, so the row is written out here and
// no icon sprites are stored on the popup; the menu row sets no icon for it either.
Template SettingsArt::DictionaryVersionPopup() {
    return ChoicePopup<DictionaryVersionSettings>("DictionaryVersionSettings", "SETTINGS_ROW_DICTIONARY_VERSION",
                                                  {{"1", DictionaryVersionSettings::ToKeyName("1"), "dictionary"}},
                                                  true);
}

// Has strips and a grid in place of choice rows, so it does not use ChoicePopup. The popup builds
// its content when it is activated at the end, which means that every template, container and
// colour has to be assigned before that.
Template SettingsArt::DateOfBirthPopup() {
    return {"DateOfBirthSettings", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                const float height = 1260;
                SceneObject& root = PopupArt::Root(layer, "DateOfBirthSettings");
                auto& popup = root.AddComponent<DateOfBirthSettings>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {CardWidth, height}, {0, 0}, palette);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                PopupArt::LocalizedText(card, "Title", "SETTINGS_ROW_BIRTHDAY",
                                        {.size = 64, .color = palette.ink, .bold = true}, {0, height / 2 - 100},
                                        {CardWidth - 260, 100});
                popup.selectedDateLabel = &PopupArt::Label(card, "SelectedDate",
                                                           {.size = 52, .color = palette.accent, .bold = true},
                                                           {0, height / 2 - 200}, {CardWidth - 100, 80});
                popup.normalColor = palette.ink;
                popup.selectedColor = palette.onAccent;
                popup.disabledColor = palette.mutedInk.WithAlpha(0.45f);
                // Filled in by Strip through its reference parameter, then passed on to the popup.
                ScrollRect* years = nullptr;
                ScrollRect* months = nullptr;
                popup.yearContainer = &Strip(card, "Years", height / 2 - 310, 110, years);
                popup.yearScrollRect = years;
                popup.yearTemplate = DateCellTemplate("Year", {170, 96}, 46, true);
                popup.yearSeparatorTemplate = Separator("YearSeparator", {2, 50});
                popup.monthContainer = &Strip(card, "Months", height / 2 - 430, 110, months);
                popup.monthScrollRect = months;
                popup.monthTemplate = DateCellTemplate("Month", {250, 96}, 42, true);
                popup.monthSeparatorTemplate = Separator("MonthSeparator", {2, 50});
                // Seven columns and seven lines, at a pitch of 118 by 104 that matches the cells
                // plus their spacing. A line of weekday names leaves six for the days: a month of
                // 31 days starting in the last column takes 6 + 31 = 37 cells, more than five
                // lines hold. The grid covers 490 to 1218 below the card's top, just under the
                // months, which end at 485.
                SceneObject& grid = PopupArt::Box(card, "Days", {0, height / 2 - 854}, {7 * 118, 7 * 104});
                auto& layout = grid.AddComponent<GridLayoutGroup>();
                layout.cellSize = {112, 98};
                layout.spacing = {6, 6};
                layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                layout.constraintCount = 7;
                popup.dayContainer = &grid;
                // As large as a day cell, so the names line up with the columns.
                popup.weekdayTemplate = DateCellTemplate("Weekday", {112, 98}, 38, false);
                popup.dayTemplate = DateCellTemplate("Day", {112, 98}, 44, true);
                // It builds its strips and grid as it wakes, then hides itself.
                root.SetActive(true);
                return root;
            }};
}

} // namespace tg::settings
