/*
 * Builds the popups that come before a lesson or an exam, wholly in code, from shared shapes,
 * palette colours and localization keys. Each template pairs a name with a function that builds
 * the object tree under a given layer, stores the widgets in the popup component's fields and
 * returns the component's object. The lesson and exam cards are stacked from the same helpers, and
 * the two invitations share one message card. Positions are offsets between centres with y
 * pointing up, so moving a parent moves all its parts.
 */
#include "lessons/StartArt.h"

#include "lessons/LessonArt.h"
#include "lessons/LevelLockedPopup.h"
#include "lessons/ReadyForExamPopup.h"
#include "lessons/StartExamPopup.h"
#include "lessons/StartLessonPopup.h"
#include "lessons/UserTopPanel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"

#include <string>

namespace tg {
namespace {

constexpr Color Gold = Color::Rgba(246, 186, 44);
constexpr Color Red = Color::Rgba(222, 68, 55);
constexpr Color Blue = Color::Rgba(59, 175, 227);
constexpr Color Green = Color::Rgba(46, 175, 92);
constexpr float CardWidth = 900;
constexpr float RowHeight = 80;
// Distance between row centres: with rows 80 high it leaves a gap of 10.
constexpr float RowStep = 90;

Image& Disc(SceneObject& object, Color color) {
    return PopupArt::Fill(object, UiSystem::Get().Shapes().Circle(), color, false);
}

// The component is dereferenced unchecked, so pass only labels that carry a Localize, such as
// those made by PopupArt::LocalizedText.
Localize& LocalizeOf(Text& label) { return *label.Owner().GetComponent<Localize>(); }

// P can be any component with the fields membraneButton, closeButton, startButton and description.
// The component is added to the popup's root, which is why a caller can return its Owner() as the
// built object.
template <typename P>
P& Invitation(SceneObject& layer, const char* name, std::string_view title, std::string_view text) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& root = PopupArt::Root(layer, name);
    P& popup = root.AddComponent<P>();
    const PopupArt::MessageParts parts =
        PopupArt::MessageCard(root, {{860, 800}, title, text, "Start", "POPUP_START_EXAM"}, palette);
    popup.membraneButton = &parts.backdrop;
    popup.closeButton = &PopupArt::CloseButton(parts.card, palette);
    popup.startButton = &parts.button;
    popup.description = parts.card.Find("Text")->GetComponent<Localize>();
    // Starting values for the text's parameters. The names must match those the popup sets later:
    // ReadyForExamPopup::Show writes "level" and "percent".
    popup.description->stringParameters = {{"level", "1"}, {"percent", "0"}};
    LessonArt::FitCard(root, parts.card);
    return popup;
}

} // namespace

SceneObject& StartArt::Place(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return PopupArt::Box(parent, name.c_str(), position, size);
}

// The discs sit at x -120, 0 and 120; being 90 wide, they have gaps of 30 between them.
DotSlider& StartArt::GradeDots(SceneObject& card, float y, const FramePalette& palette) {
    SceneObject& dots = Place(card, "Grade", {0, y}, {360, 100});
    for (int i = 0; i < 3; ++i) Disc(Place(dots, "Dot" + std::to_string(i), {-120.0f + 120 * i, 0}, {90, 90}), Color::White());
    auto& grade = dots.AddComponent<DotSlider>();
    // The colour is part of the sprites, so changing a disc's sprite is enough to turn it from
    // empty to full; the discs themselves are white.
    grade.fullSprite = LessonArt::Tinted(UiSystem::Get().Shapes().Circle(), Gold);
    grade.emptySprite = LessonArt::Tinted(UiSystem::Get().Shapes().Circle(), palette.quiet);
    // Starts with no grade shown. Each child must have an Image, as the lookup is not checked: add
    // nothing but discs to this object before this loop.
    for (const auto& child : dots.Children()) child->GetComponent<Image>()->sprite = grade.emptySprite;
    return grade;
}

// The caption goes 40 above the given point and the value 25 below it: at y 450 they land on 490
// and 425. Only the value label is returned, for the popup to fill; the caption gets its text from
// the key.
Text& StartArt::Figure(SceneObject& card, const char* name, const char* key, Vector2 at, const FramePalette& palette) {
    PopupArt::LocalizedText(card, (std::string(name) + "Caption").c_str(), key, {.size = 40, .color = palette.mutedInk},
                            at + Vector2{0, 40}, {380, 60});
    Text& value = PopupArt::Label(card, name, {.size = 60, .color = palette.ink, .bold = true}, at + Vector2{0, -25}, {380, 80});
    value.wrap = false;
    return value;
}

// The two boxes meet without overlapping: the caption runs from x -380 to 80 and the value from 80
// to 380. A wider caption box would run into the value.
Text& StartArt::ScoreLine(SceneObject& card, const char* name, const char* key, float y, const FramePalette& palette) {
    PopupArt::LocalizedText(card, (std::string(name) + "Caption").c_str(), key,
                            {.size = 46, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft}, {-150, y},
                            {460, 90});
    return PopupArt::Label(card, name, {.size = 56, .color = palette.ink, .bold = true, .alignment = Alignment::MiddleRight},
                           {230, y}, {300, 90});
}

// Gives back two things: the amount label as the result and the whole pill through panel, so that
// a popup can hide symbol and amount together.
Text& StartArt::PricePill(SceneObject& card, float y, const char* symbol, Ref<SceneObject>& panel,
                          const FramePalette& palette) {
    SceneObject& pill = Place(card, "Price", {0, y}, {300, 100});
    // A radius of half the pill's height makes its ends round; change both together.
    PopupArt::RoundedImage(pill, Gold, 50);
    Text& icon = PopupArt::Label(pill, "Icon", {.size = 52, .color = palette.ink}, {-80, 0}, {90, 90});
    icon.text = symbol;
    icon.wrap = false;
    Text& price = PopupArt::Label(pill, "Amount", {.size = 56, .color = palette.ink, .bold = true}, {40, 0}, {170, 90});
    price.wrap = false;
    panel = &pill;
    return price;
}

Text& StartArt::CountChip(SceneObject& card, const char* name, float x, float y, Color color) {
    SceneObject& chip = Place(card, name, {x, y}, {200, 90});
    // Half the chip's height, for round ends as on the price pill.
    PopupArt::RoundedImage(chip, color, 45);
    Text& count = PopupArt::Label(chip, "Count", {.size = 50, .color = Color::White(), .bold = true}, {0, 0}, {180, 90});
    count.wrap = false;
    return count;
}

// Chips 200 wide at steps of 230 leave gaps of 30. The three references are outputs, and their
// order must match the colours.
void StartArt::WordCounts(SceneObject& card, float y, Ref<Text>& red, Ref<Text>& blue, Ref<Text>& green) {
    red = &CountChip(card, "Struggling", -230, y, Red);
    blue = &CountChip(card, "Learning", 0, y, Blue);
    green = &CountChip(card, "Mastered", 230, y, Green);
}

// The key is only the first tip; returning the Localize rather than the label lets the popup put
// another in its place.
Localize& StartArt::Tip(SceneObject& card, float y, const FramePalette& palette) {
    return LocalizeOf(PopupArt::LocalizedText(card, "Tip", "LOADING_TIP_1", {.size = 36, .color = palette.mutedInk},
                                              {0, y}, {780, 150}));
}

// The panel component sits on the outer holder, while all that is visible hangs under the TopPanel
// child. Hiding that child therefore leaves the component's own object active.
UserTopPanel& StartArt::UserTop(SceneObject& card, Vector2 position, const FramePalette& palette) {
    constexpr float Width = 780;
    SceneObject& holder = Place(card, "Leaderboard", position, {Width, UserTopHeight});
    auto& panel = holder.AddComponent<UserTopPanel>();
    SceneObject& top = Place(holder, "TopPanel", {0, 0}, {Width, UserTopHeight});
    panel.topPanel = &top;
    // The header is 90 high, so a centre 45 below the top edge makes it flush with the panel's
    // top.
    const float headerY = UserTopHeight / 2 - 45;
    SceneObject& header = Place(top, "Header", {0, headerY}, {Width, 90});
    Image& plate = PopupArt::RoundedImage(header, palette.quiet, 30);
    // The plate is the header button's target for presses, so it must take raycasts; the row
    // backgrounds below turn them off.
    plate.raycastTarget = true;
    auto& headerButton = header.AddComponent<ButtonAnimated>();
    headerButton.backgroundImage = &plate;
    headerButton.defaultImageColor = palette.quiet;
    headerButton.pulseWhenClick = false;
    PopupArt::LocalizedText(header, "Caption", "POPUP_LEADERBOARD", {.size = 40, .color = palette.ink, .bold = true},
                            {0, 0}, {Width - 200, 80});
    Text& arrow = PopupArt::Label(header, "Arrow", {.size = 30, .color = palette.mutedInk}, {Width / 2 - 50, 0}, {60, 60});
    arrow.text = "\u25BC";
    panel.header = &headerButton;
    panel.userTopExpandIcon = &arrow.Owner();

    // Leaves out the 90 of the header and a gap of 10. Moving the centre down by 50, half of that,
    // keeps the bottom edge on the panel's bottom.
    const float contentHeight = UserTopHeight - 100;
    SceneObject& content = Place(top, "Content", {0, -50}, {Width, contentHeight});
    panel.userTopContent = &content;
    // Row sprites carry their own colour, so a row is highlighted by swapping its sprite, with
    // activeColor as the matching text colour.
    const auto rowSprite = [](Color color) { return LessonArt::Tinted(UiSystem::Get().Shapes().RoundedRect(28), color); };
    panel.normalPanel = rowSprite(Lerp(palette.card, palette.quiet, 0.5f));
    panel.activePanel = rowSprite(palette.accent);
    panel.normalColor = palette.ink;
    panel.activeColor = palette.onAccent;
    // The first row starts 5 below the content's top and each next one is 90 lower. Four rows take
    // 5 + 4 * 80 + 3 * 10 = 355, so UserTopHeight must be at least 455 for them to fit.
    for (int i = 0; i < 4; ++i) {
        SceneObject& row = Place(content, "Row" + std::to_string(i),
                                 {0, contentHeight / 2 - RowHeight / 2 - 5 - RowStep * static_cast<float>(i)}, {Width, RowHeight});
        Image& background = row.AddComponent<Image>();
        background.sprite = panel.normalPanel;
        background.type = Image::Type::Sliced;
        background.raycastTarget = false;
        Text& name = PopupArt::Label(row, "Name", {.size = 38, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                     {-100, 0}, {Width - 260, RowHeight});
        name.wrap = false;
        // Names are shown as written: markup inside a name is not interpreted.
        name.richText = false;
        Text& score = PopupArt::Label(row, "Score", {.size = 38, .color = palette.ink, .bold = true,
                                                     .alignment = Alignment::MiddleRight},
                                      {Width / 2 - 130, 0}, {220, RowHeight});
        score.wrap = false;
        // Rows start hidden, so an unfilled row does not show as an empty bar.
        row.SetActive(false);
        // The three lists grow together, so one index means the same row in each of them. Keep
        // these lines in step when changing a row.
        panel.userTopList.emplace_back(&background);
        panel.userTopNameList.emplace_back(&name);
        panel.userTopScoreList.emplace_back(&score);
    }
    SceneObject& loading = Place(top, "Loading", {0, 0}, {200, 60});
    for (int i = 0; i < 3; ++i) Disc(Place(loading, "Dot" + std::to_string(i), {-60.0f + 60 * i, 0}, {34, 34}), palette.accent);
    // Both the loading dots and the error text lie over the middle of the panel, so they start
    // hidden and the panel turns them on through its fields.
    loading.SetActive(false);
    panel.loading = &loading;
    Text& error = PopupArt::LocalizedText(top, "NetworkError", "POPUP_NETWORK_ERROR",
                                          {.size = 38, .color = palette.mutedInk}, {0, 0}, {Width - 40, 120});
    error.Owner().SetActive(false);
    panel.networkError = &error.Owner();
    return panel;
}

Template StartArt::StartLessonPopup() {
    // The function captures nothing and fetches the palette when it runs, so a popup takes the
    // colours in force when it is built.
    return {"StartLessonPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject* card = nullptr;
                // The word "class" is needed: inside StartArt the plain name means this member
                // function, which hides the popup type. Dialog also sets card, which is null until
                // then and is dereferenced from the next statement on.
                auto& popup = Dialog<class StartLessonPopup>(layer, "StartLessonPopup", {CardWidth, 1640}, palette, card);
                popup.title = &PopupArt::Label(*card, "Title", {.size = 64, .color = palette.ink, .bold = true},
                                               {0, 720}, {700, 110});
                popup.grade = &GradeDots(*card, 590, palette);
                popup.repeatText = &Figure(*card, "Repeat", "POPUP_START_LESSON_REPEAT", {-210, 450}, palette);
                popup.learntText = &Figure(*card, "Learnt", "POPUP_START_LESSON_LEARNT", {210, 450}, palette);
                WordCounts(*card, 310, popup.statsTextRed, popup.statsTextBlue, popup.statsTextGreen);
                popup.priceText = &PricePill(*card, 180, "\u26A1", popup.pricePanel, palette);
                popup.userTop = &UserTop(*card, {0, -110}, palette);
                popup.tipMessageText = &Tip(*card, -450, palette);
                // No key is given because the label is a symbol, set directly on the next line.
                // The button ends at x -200 and the start button begins at -160, leaving a gap of
                // 40.
                ButtonAnimated& words = PopupArt::PillButton(*card, "Dictionary", {}, {-300, -680}, 200, palette.quiet, palette.ink);
                words.labelText->text = "\U0001F4D6";
                popup.dictionaryButton = &words;
                popup.startButton = &PopupArt::PillButton(*card, "Start", "POPUP_START_LESSON_START", {110, -680}, 540,
                                                          palette.accent, palette.onAccent);
                return popup.Owner();
            }};
}

Template StartArt::StartExamPopup() {
    return {"StartExamPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject* card = nullptr;
                auto& popup = Dialog<class StartExamPopup>(layer, "StartExamPopup", {CardWidth, 1440}, palette, card);
                popup.title = &PopupArt::LocalizedText(*card, "Title", "POPUP_START_EXAM_TITLE",
                                                       {.size = 64, .color = palette.ink, .bold = true}, {0, 620}, {700, 110});
                // The title is localized text with a "level" parameter, unlike the lesson's plain
                // title label, so it gets a starting value here.
                LocalizeOf(*popup.title).stringParameters = {{"level", "1"}};
                popup.grade = &GradeDots(*card, 490, palette);
                // The only figure on this card, hence centred; the word counts and the dictionary
                // button are left out too, and the parts below are placed for the shorter card.
                popup.repeatText = &Figure(*card, "Repeat", "POPUP_START_LESSON_REPEAT", {0, 350}, palette);
                popup.priceText = &PricePill(*card, 210, "\U0001FA99", popup.pricePanel, palette);
                popup.userTop = &UserTop(*card, {0, -80}, palette);
                popup.tipMessageText = &Tip(*card, -410, palette);
                popup.startButton = &PopupArt::PillButton(*card, "Start", "POPUP_START_EXAM", {0, -590}, 600,
                                                          palette.accent, palette.onAccent);
                return popup.Owner();
            }};
}

Template StartArt::LevelLockedPopup() {
    return {"LevelLockedPopup", [](SceneObject& layer) -> SceneObject& {
                // "class" picks the popup type over the member function of the same name, as in
                // the templates above.
                return Invitation<class LevelLockedPopup>(layer, "LevelLockedPopup", "POPUP_LEVEL_LOCKED_TITLE",
                                                          "POPUP_LEVEL_LOCKED_TEXT")
                    .Owner();
            }};
}

Template StartArt::ReadyForExamPopup() {
    return {"ReadyForExamPopup", [](SceneObject& layer) -> SceneObject& {
                // Same card as the locked level's, with other texts. The "percent" parameter set
                // up by Invitation is filled by this popup's Show.
                return Invitation<class ReadyForExamPopup>(layer, "ReadyForExamPopup", "POPUP_READY_FOR_EXAM_TITLE",
                                                           "POPUP_READY_FOR_EXAM_TEXT")
                    .Owner();
            }};
}

} // namespace tg
