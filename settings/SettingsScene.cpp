/*
 * Builds the settings screen in code: a scrolling list of rows, a startup block and a privacy
 * link, with the Settings component given references to the parts it drives. The kRows table
 * decides which rows exist and in what order; MakeRow turns an entry into objects and returns a
 * MenuRow, which Build stores under the entry's Row value. The volume row is finished by
 * VolumeLabels, so that must run after the rows are stored. The Settings object stays inactive
 * until rows, popup templates and the popup layer are in place.
 */
#include "settings/SettingsScene.h"

#include "data/Profile.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "settings/Settings.h"
#include "settings/SettingsArt.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/frame/ScrollListArt.h"
#include "shell/localization/Localize.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>

namespace tg::settings {
namespace {

// Child positions in a row are offsets from its centre, so x runs from -500 to 500 and y from -75
// to 75. Changing the width moves the icon and chevron, which derive from it, but not the title
// and value, whose positions are fixed numbers.
constexpr Vector2 RowSize{1000, 150};
constexpr float RowSpacing = 20;
// Rows stand out from the screen's white or black.
constexpr Color RowDay = Color::Rgba(243, 242, 248);
constexpr Color RowNight = Color::Rgba(30, 30, 38);
using Row = Settings::Row;

// Ties a row's identity to its object name, title key and optional fixed icon. staticIcon must be
// "" rather than null when there is none, because MakeRow reads its first character.
struct RowArt {
    Row row;
    const char* name;
    const char* titleKey;
    const char* staticIcon; // the icon of a row that shows no value's icon; "" for a value's
};
// Table order is the order in which rows are added to the list. A new Row value needs an entry
// here to get any objects, and a place in ShowsKey if its value isn't a translation.
constexpr RowArt kRows[] = {
    {Row::Course, "Course", "SETTINGS_ROW_COURSE", ""},
    {Row::Transcription, "Transcription", "SETTINGS_ROW_TRANSCRIPTION", ""},
    {Row::WordFormat, "WordFormat", "SETTINGS_ROW_WORD_FORMAT", ""},
    {Row::Articles, "Articles", "SETTINGS_ROW_ARTICLES", ""},
    {Row::Keyboard, "Keyboard", "SETTINGS_ROW_KEYBOARD", ""},
    {Row::Speaker, "Speaker", "SETTINGS_ROW_SPEAKER", ""},
    {Row::Volume, "Volume", "SETTINGS_ROW_VOLUME", "volume"},
    {Row::Effects, "Effects", "SETTINGS_ROW_EFFECTS", "effects"},
    {Row::Music, "Music", "SETTINGS_ROW_MUSIC", ""},
    {Row::Name, "Name", "SETTINGS_ROW_NAME", ""},
    {Row::Gender, "Gender", "SETTINGS_ROW_GENDER", ""},
    {Row::DateOfBirth, "DateOfBirth", "SETTINGS_ROW_BIRTHDAY", "birthday"},
    {Row::ScreenOrientation, "ScreenOrientation", "SETTINGS_ROW_SCREEN_ORIENTATION", ""},
    {Row::Language, "Language", "SETTINGS_ROW_LANGUAGE", ""},
    {Row::DictionaryVersion, "DictionaryVersion", "SETTINGS_ROW_DICTIONARY_VERSION", "dictionary"},
    {Row::LearningProgress, "LearningProgress", "SETTINGS_ROW_PROGRESS", "progress"},
};

// Rows whose value is a key's translation rather than the learner's text.
bool ShowsKey(Row row) {
    // Volume is listed for completeness: MakeRow returns before it asks about that row.
    return row != Row::Volume && row != Row::Name && row != Row::DateOfBirth && row != Row::LearningProgress;
}

// Creates the scrolling column and returns the object that rows are added to; the ScrollRect comes
// back through the reference parameter.
SceneObject& List(SceneObject& canvas, ScrollRect*& scroll) {
    SceneObject& view = SceneObject::Create(canvas, "List");
    // Anchored to the whole canvas, with the top edge lowered by BarHeight to leave the menu bar's
    // strip free.
    view.Transform().SetAnchors({0, 0}, {1, 1}).SetOffsets({0, 0}, {0, -MenuTemplates::BarHeight});
    scroll = &ScrollListArt::Column(view, RowSpacing, {40, 40, 36, 60});
    return *scroll->content;
}

// Builds one row and returns the references Settings needs. The volume row comes back without a
// label or chevron.
Settings::MenuRow MakeRow(SceneObject& content, const RowArt& art, const FramePalette& palette) {
    Settings::MenuRow row;
    SceneObject& object = SceneObject::Create(content, art.name);
    object.Transform().SetSize(RowSize);
    Image& card = PopupArt::RoundedImage(object, Profile::instance().isNightMode ? RowNight : RowDay, 40);
    // The card takes the touches for the whole row, and the icon below gives them up, so a press
    // on the icon still reaches the row's button.
    card.raycastTarget = true;
    row.element = &object;
    row.changeButton = &object.AddComponent<ButtonAnimated>();
    // The left edge is -500, so the icon is centred at -415 and spans -463 to -367, clear of the
    // text, which starts at 40 - 350 = -310.
    const float left = -RowSize.x / 2;
    SceneObject& iconObject = SceneObject::Create(object, "Icon");
    iconObject.Transform().anchoredPosition = {left + 85, 0};
    iconObject.Transform().SetSize({96, 96});
    Image& icon = iconObject.AddComponent<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Rows without a fixed icon keep an image with no sprite here; row.icon lets Settings fill it
    // in.
    if (*art.staticIcon) icon.sprite = SettingsArt::Icon(art.staticIcon);
    row.icon = &icon;
    row.title = &PopupArt::LocalizedText(object, "Title", art.titleKey,
                                         {.size = 44, .color = palette.ink, .bold = true, .alignment = Alignment::MiddleLeft},
                                         {40, 30}, {700, 60});
    row.title->wrap = false;
    const PopupArt::TextStyle value{.size = 38, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft};
    // Three labels replace the single value here, and VolumeLabels adds them with a chevron of its
    // own.
    if (art.row == Row::Volume) return row;
    // The title's key only stands in at first, giving the localized label a valid key until the
    // row's value is set.
    Text& label = ShowsKey(art.row) ? PopupArt::LocalizedText(object, "Value", art.titleKey, value, {40, -32}, {700, 56})
                                    : PopupArt::Label(object, "Value", value, {40, -32}, {700, 56});
    label.wrap = false;
    // A learner's name may contain markup characters; with rich text off they show as typed.
    label.richText = false;
    row.label = &label;
    Text& chevron = PopupArt::Label(object, "Chevron", {.size = 72, .color = palette.mutedInk}, {RowSize.x / 2 - 55, 4},
                                    {60, 100});
    chevron.text = "\u203a";
    return row;
}

// Three volumes, each behind its symbol.
void VolumeLabels(Settings& settings, const FramePalette& palette) {
    // Dereferences the stored element, so the volume row must already have been made.
    SceneObject& row = *settings.row(Row::Volume).element;
    const PopupArt::TextStyle value{.size = 38, .color = palette.mutedInk, .bold = true, .alignment = Alignment::MiddleLeft};
    struct Part {
        const char* name;
        const char* symbol;
        Ref<Text> Settings::*label;
    };
    // Pointers to members let one loop fill three different Settings fields.
    const Part parts[] = {{"Music", "\U0001F3B5", &Settings::musicVolumeLabel},
                          {"Sound", "\U0001F514", &Settings::soundVolumeLabel},
                          {"Voice", "\U0001F5E3\uFE0F", &Settings::voiceVolumeLabel}};
    // Symbols sit at -260, -30 and 200, with each volume 95 to the right. The last one is centred
    // at 295 and ends at 355, short of the chevron's box, which starts at 415.
    float x = -260;
    for (const Part& part : parts) {
        Text& symbol = PopupArt::Label(row, (std::string(part.name) + "Symbol").c_str(), {.size = 36}, {x, -32}, {56, 56});
        symbol.text = part.symbol;
        symbol.wrap = false;
        settings.*part.label = &PopupArt::Label(row, (std::string(part.name) + "Volume").c_str(), value, {x + 95, -32},
                                                {120, 56});
        x += 230;
    }
    Text& chevron = PopupArt::Label(row, "Chevron", {.size = 72, .color = palette.mutedInk}, {RowSize.x / 2 - 55, 4},
                                    {60, 100});
    chevron.text = "\u203a";
}

// Adds the description, start and restore buttons as one list item, so Settings can address them
// together through startupMenuElement.
void StartBlock(Settings& settings, SceneObject& content, const FramePalette& palette) {
    SceneObject& block = SceneObject::Create(content, "Startup");
    block.Transform().SetSize({RowSize.x, 400});
    settings.startupMenuElement = &block;
    settings.startupDescriptionText = &PopupArt::LocalizedText(
        block, "Description", "SETTINGS_STARTUP_DESCRIPTION", {.size = 40, .color = palette.ink}, {0, 140}, {960, 110});
    ButtonAnimated& start =
        PopupArt::PillButton(block, "Start", "SETUP_START", {0, 10}, 820, palette.accent, palette.onAccent);
    start.Owner().Transform().SetSize({820, 150});
    start.labelText->fontSize = 58;
    start.stillAnimation = ButtonAnimated::ButtonAnimationType::ZoomIn;
    settings.startButton = &start;
    settings.restoreButton =
        &PopupArt::PillButton(block, "Restore", "SETTINGS_RESTORE", {0, -140}, 820, palette.quiet, palette.ink);
}

// The whole block is the button, not just its text.
void PrivacyBlock(Settings& settings, SceneObject& content, const FramePalette& palette) {
    SceneObject& block = SceneObject::Create(content, "Privacy");
    block.Transform().SetSize({RowSize.x, 100});
    Image& hit = block.AddComponent<Image>();
    // Invisible, yet it gives the button an area as large as the block.
    hit.color = Color::Clear();
    settings.privacyPolicyMenuElement = &block;
    settings.privacyPolicyLinkButton = &block.AddComponent<ButtonAnimated>();
    settings.privacyPolicyMenuText = &PopupArt::LocalizedText(
        block, "Text", "SETTINGS_PRIVACY_POLICY", {.size = 38, .color = palette.ink}, {0, 0}, {960, 90});
}

} // namespace

// Order matters here: canvas, inactive Settings object, rows, volume labels, templates, popup
// layer, then activation.
void SettingsScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    SceneObject& screen = SceneObject::Create(canvas, "Settings");
    screen.Transform().Stretch();
    screen.SetActive(false); // it wakes once everything is wired
    auto& settings = screen.AddComponent<Settings>();
    // Relies on PaperCanvas having made a child named "Background" with an Image; the lookup
    // result is dereferenced unchecked.
    settings.background = canvas.Find("Background")->GetComponent<Image>();
    ScrollRect* scroll = nullptr;
    SceneObject& content = List(canvas, scroll);
    settings.scrollRect = scroll;
    // Assigns the whole MenuRow, so anything set on a row earlier would be overwritten.
    for (const RowArt& art : kRows) settings.row(art.row) = MakeRow(content, art, palette);
    VolumeLabels(settings, palette);
    StartBlock(settings, content, palette);
    PrivacyBlock(settings, content, palette);

    // One template for each row's popup, except LearningProgress, which gets none here.
    Settings::Templates& t = settings.templates;
    t.course = SettingsArt::CoursePopup();
    t.transcription = SettingsArt::TranscriptionPopup();
    t.wordFormat = SettingsArt::WordFormatPopup();
    t.articles = SettingsArt::ArticlePopup();
    t.keyboard = SettingsArt::KeyboardPopup();
    t.speaker = SettingsArt::SpeakerPopup();
    t.volume = SettingsArt::VolumePopup();
    t.effects = SettingsArt::EffectsPopup();
    t.music = SettingsArt::MusicPopup();
    t.name = SettingsArt::NamePopup();
    t.gender = SettingsArt::GenderPopup();
    t.dateOfBirth = SettingsArt::DateOfBirthPopup();
    t.screenOrientation = SettingsArt::ScreenOrientationPopup();
    t.language = SettingsArt::LanguagePopup();
    t.dictionaryVersion = SettingsArt::DictionaryVersionPopup();

    MenuTemplates::AddUserMenu(canvas);
    SceneObject& layer = tg::PopupSettings::AddPopupLayer(canvas);
    settings.popupLayer = &layer;
    FrameTemplates::AddSceneLoader(canvas);
    // Keep this last, so that Settings wakes with its references already set.
    screen.SetActive(true);
}

} // namespace tg::settings
