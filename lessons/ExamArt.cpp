/*
 * Builds the exam's parts: the menu and hearts that belong to the lesson screen, and the popups
 * that are made on demand. Add creates the first group at once, hidden, and gives the Lesson
 * references to it together with Templates for the second. The builders follow one pattern:
 * PopupRoot makes the object with its popup component, Dialog adds backdrop, card, close button
 * and title, and the rest is placed on the card and stored in the component's fields. Positions
 * are offsets from the parent's centre, with y growing upwards.
 */
#include "lessons/ExamArt.h"

#include "lessons/DeleteWordPopup.h"
#include "lessons/ExamFailedPopup.h"
#include "lessons/ExamPassedPopup.h"
#include "lessons/FixMistakePopup.h"
#include "lessons/Lesson.h"
#include "lessons/LessonArt.h"
#include "lessons/SkipExamPopup.h"
#include "lessons/StartArt.h"
#include "lessons/UserTopPanel.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Slider.h"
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

// Also colours the grade bar of a failed exam and the delete button, so a change here reaches
// beyond the hearts.
constexpr Color Heart = Color::Rgba(232, 62, 80);
constexpr Color Gold = Color::Rgba(246, 186, 44);
constexpr float HeartSize = 260;
// Gives the bar its width and enters both scales of the grade label, so the bar can be resized
// here alone.
constexpr float GradeBarWidth = 640;

ShapeSprites& Shapes() { return UiSystem::Get().Shapes(); }

// The label must carry a Localize, so pass the ones made by PopupArt::LocalizedText: the component
// is dereferenced without a check.
Localize& LocalizeOf(Text& label) { return *label.Owner().GetComponent<Localize>(); }

// A priced round action of the exam menu: the symbol above, the price below.
ButtonAnimated& PricedButton(SceneObject& menu, const char* name, const char* symbol, float x, Color skill,
                             Ref<Text>& price) {
    SceneObject& object = PopupArt::Box(menu, name, {x, 0}, {260, 132});
    // The radius of 66 is half the height of 132, which makes the ends full half circles.
    Image& background = PopupArt::RoundedImage(object, skill, 66);
    // The image has to receive the taps for the button.
    background.raycastTarget = true;
    auto& button = object.AddComponent<ButtonAnimated>();
    // Put together by hand instead of by PopupArt::PillButton, the button must be told its image,
    // its label and their normal colours.
    button.backgroundImage = &background;
    button.defaultImageColor = skill;
    button.defaultTextColor = Color::White();
    Text& icon = PopupArt::Label(object, "Icon", {.size = 56, .color = Color::White()}, {-62, 0}, {100, 110});
    icon.text = symbol;
    icon.wrap = false;
    Text& label = PopupArt::Label(object, "Price", {.size = 46, .color = Color::White(), .bold = true}, {44, 0}, {140, 110});
    // The coin stands alone until a price is written through the reference that the caller
    // receives below.
    label.text = "🪙";
    label.wrap = false;
    button.labelText = &label;
    price = &label;
    return button;
}

// Two halves of a heart that fly apart: each shows its side of one heart.
SceneObject& BrokenHeart(SceneObject& parent) {
    SceneObject& heart = PopupArt::Box(parent, "BrokenHeart", {0, 0}, {HeartSize, HeartSize});
    heart.AddComponent<CanvasGroup>();
    for (int side = 0; side < 2; ++side) {
        // With a size of 260 the half is 130. The left window is centred at -65 and its glyph at
        // +65 inside it, which puts the glyph at 0 in the heart; the right side mirrors this. Both
        // glyphs therefore coincide, and each window shows its own half, so the heart looks whole
        // until the windows move apart.
        const float half = HeartSize / 2;
        SceneObject& clip = PopupArt::Box(heart, side == 0 ? "Left" : "Right", {side == 0 ? -half / 2 : half / 2, 0}, {half, HeartSize});
        // The mask cuts the full-size glyph down to its half, while the mask's own graphic stays
        // unseen.
        clip.AddComponent<Mask>().showMaskGraphic = false;
        Text& glyph = PopupArt::Label(clip, "Glyph", {.size = HeartSize * 0.8f, .color = Heart}, {side == 0 ? half / 2 : -half / 2, 0},
                                      {HeartSize, HeartSize});
        glyph.text = "❤";
        glyph.wrap = false;
    }
    heart.SetActive(false);
    return heart;
}

// A result or question dialog: backdrop, card, title and close button.
SceneObject& Dialog(Component& popup, Vector2 size, const char* titleKey, Ref<ButtonAnimated>& membrane,
                    Ref<ButtonAnimated>& close, const FramePalette& palette) {
    // The backdrop is made before the card, so that the card is drawn over it. Both button
    // arguments are references to the popup's own fields and are filled here.
    membrane = &PopupArt::Backdrop(popup.Owner(), palette);
    SceneObject& card = PopupArt::Card(popup.Owner(), size, {0, 0}, palette);
    LessonArt::FitCard(popup.Owner(), card);
    close = &PopupArt::CloseButton(card, palette);
    // The title's centre lies 110 below the card's top edge: at 750 on a card 1720 high, at 210 on
    // one of 640. Its object must keep the name Title, by which the passed and failed builders
    // look it up.
    PopupArt::LocalizedText(card, "Title", titleKey, {.size = 64, .color = palette.ink, .bold = true},
                            {0, size.y / 2 - 110}, {size.x - 200, 110});
    return card;
}

DotSlider& GradeDots(SceneObject& card, float y, const FramePalette& palette) {
    SceneObject& dots = PopupArt::Box(card, "Grade", {0, y}, {420, 120});
    auto& grade = dots.AddComponent<DotSlider>();
    grade.fullSprite = LessonArt::Tinted(Shapes().Circle(), Gold);
    grade.emptySprite = LessonArt::Tinted(Shapes().Circle(), palette.quiet);
    // Dots at -140, 0 and 140 with a width of 110 leave gaps of 30. Their fill is white so that
    // the tint already in the sprite shows unchanged. They start with the empty sprite, which must
    // be set before this loop.
    for (int i = 0; i < 3; ++i)
        PopupArt::Fill(PopupArt::Box(dots, ("Dot" + std::to_string(i)).c_str(), {-140.0f + 140 * i, 0}, {110, 110}), grade.emptySprite,
                       Color::White(), false);
    return grade;
}

// Returns the Localize and not the Text, so that the popup can later switch the tip to another
// key.
Localize& Tip(SceneObject& card, float y, const FramePalette& palette) {
    return LocalizeOf(
        PopupArt::LocalizedText(card, "Tip", "LOADING_TIP_1", {.size = 38, .color = palette.mutedInk}, {0, y}, {780, 170}));
}

// The caller has to name T, which cannot be deduced from the arguments. The component exists
// before Dialog runs, since Dialog reaches the popup's object through it.
template <typename T>
T& PopupRoot(SceneObject& layer, const char* name) {
    return PopupArt::Root(layer, name).AddComponent<T>();
}

} // namespace

// The menu hangs on the screen, the hearts and the broken heart on the card area, so each follows
// its own parent when that is moved or hidden.
void ExamArt::Add(SceneObject& screen, SceneObject& cardArea, Lesson& lesson, const FramePalette& palette, Color skill) {
    SceneObject& menu = PopupArt::Box(screen, "ExamMenu", {0, 0}, {1080, 150});
    lesson.examMenu = &menu;
    // Centres 300 apart with a width of 260 leave 40 between the buttons. The last argument
    // receives the price label, so each button and its price land in the lesson together.
    lesson.examMenuClockButton = &PricedButton(menu, "Clock", "⏱", -300, skill, lesson.examMenuClockText);
    lesson.examMenuHelpButton = &PricedButton(menu, "Help", "💡", 0, skill, lesson.examMenuHelpText);
    lesson.examMenuPassButton = &PricedButton(menu, "Pass", "⏭", 300, skill, lesson.examMenuPassText);
    // Built hidden, like the hearts and the broken heart below; whoever starts an exam has to
    // switch them on.
    menu.SetActive(false);

    SceneObject& hearts = PopupArt::Box(cardArea, "Hearts", {0, 370}, {170, 70});
    PopupArt::RoundedImage(hearts, palette.card, 35);
    Text& heartIcon = PopupArt::Label(hearts, "Icon", {.size = 44, .color = Heart}, {-36, 0}, {70, 70});
    heartIcon.text = "❤";
    heartIcon.wrap = false;
    lesson.heartCounterText =
        &PopupArt::Label(hearts, "Counter", {.size = 44, .color = palette.ink, .bold = true}, {34, 0}, {80, 70});
    hearts.SetActive(false);
    lesson.heartBox = &hearts;
    // Made after the heart counter on the same parent, so it is drawn over it.
    lesson.brokenHeart = &BrokenHeart(cardArea);

    // Inside ExamArt these names call the static methods, not the popup classes. Each call yields
    // a Template; no popup is built yet.
    lesson.examPassedPrefab = ExamPassedPopup();
    lesson.examFailedPrefab = ExamFailedPopup();
    lesson.fixMistakePrefab = FixMistakePopup();
    lesson.skipExamPrefab = SkipExamPopup();
    lesson.deleteWordPrefab = DeleteWordPopup();
}

Template ExamArt::ExamPassedPopup() {
    return {"ExamPassedPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                // The word class picks the popup type, since the plain name means the method here.
                // The other builders need it for the same reason.
                auto& popup = PopupRoot<class ExamPassedPopup>(layer, "ExamPassedPopup");
                SceneObject& card = Dialog(popup, {900, 1720}, "POPUP_EXAM_PASSED_TITLE", popup.membraneButton, popup.closeButton, palette);
                // Dialog returns the card and not its title, so the title is fetched again by
                // name.
                popup.title = card.Find("Title")->GetComponent<Text>();
                popup.grade = &GradeDots(card, 600, palette);
                SceneObject& badge = PopupArt::Box(card, "Level", {0, 360}, {260, 260});
                PopupArt::Fill(badge, Shapes().Circle(), Gold, false);
                PopupArt::LocalizedText(badge, "Caption", "POPUP_EXAM_PASSED_LEVEL",
                                        {.size = 34, .color = palette.ink}, {0, 70}, {240, 60});
                popup.levelText = &PopupArt::Label(badge, "Number", {.size = 110, .color = palette.ink, .bold = true},
                                                   {0, -20}, {240, 140});
                // The whole badge, so hiding or animating it takes the caption and the number
                // along.
                popup.levelObject = &badge;
                PopupArt::LocalizedText(card, "ExpCaption", "POPUP_LESSON_COMPLETE_EXP",
                                        {.size = 46, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                                        {-150, 140}, {460, 90});
                popup.expPointScore = &PopupArt::Label(
                    card, "Exp", {.size = 56, .color = palette.ink, .bold = true, .alignment = Alignment::MiddleRight},
                    {230, 140}, {300, 90});
                popup.tipMessageText = &Tip(card, -510, palette);
                popup.userTop = &StartArt::UserTop(card, {0, -160}, palette);
                // No field keeps this button, so its click is hooked up on the spot, through a Ref
                // that is checked before use.
                PopupArt::PillButton(card, "Home", "POPUP_LESSON_COMPLETE_HOME", {0, -740}, 420, palette.accent,
                                     palette.onAccent)
                    .onClick.Add([self = Ref<class ExamPassedPopup>(&popup)] { if (self) self->Home(); });
                return popup.Owner();
            }};
}

Template ExamArt::ExamFailedPopup() {
    return {"ExamFailedPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                auto& popup = PopupRoot<class ExamFailedPopup>(layer, "ExamFailedPopup");
                SceneObject& card = Dialog(popup, {900, 1240}, "POPUP_EXAM_FAILED_TITLE", popup.membraneButton, popup.closeButton, palette);
                popup.title = card.Find("Title")->GetComponent<Text>();
                popup.grade = &GradeDots(card, 360, palette);
                // The bar, and over it a range of 128 units stretched to its width, on which the
                // grade label rides: the label is scaled back so that its text keeps its shape.
                SceneObject& bar = PopupArt::Box(card, "GradeBar", {0, 170}, {GradeBarWidth, 36});
                PopupArt::RoundedImage(bar, palette.quiet, 18);
                SceneObject& fillArea = SceneObject::Create(bar, "Fill");
                // Stretched over the whole bar, the fill is then handed to the slider, which shows
                // its value through it.
                fillArea.Transform().Stretch();
                PopupArt::RoundedImage(fillArea, Heart, 18);
                auto& slider = bar.AddComponent<Slider>();
                slider.fillRect = &fillArea;
                // The bar displays a grade, so the learner must not be able to drag it.
                slider.interactable = false;
                popup.progressSlider = &slider;
                SceneObject& range = PopupArt::Box(bar, "Range", {0, 60}, {128, 70});
                // 640 / 128 = 5, so the range covers the bar exactly: x = -64 inside it lies at
                // -320, the bar's left end, and x = 64 at the right end. The label can be placed
                // in these units whatever width the bar has.
                range.Transform().localScale = {GradeBarWidth / 128, 1};
                Text& rider = PopupArt::Label(range, "Grade", {.size = 48, .color = palette.ink, .bold = true}, {-64, 0},
                                              {160, 70});
                rider.wrap = false;
                // 128 / 640 = 0.2 cancels the factor of 5 across. The height is not scaled by the
                // range, so it stays at 1.
                rider.Owner().Transform().localScale = {128 / GradeBarWidth, 1};
                popup.progressText = &rider;
                Text& information = PopupArt::LocalizedText(card, "Information", "POPUP_EXAM_FAILED_INFORMATION",
                                                            {.size = 40, .color = palette.mutedInk}, {0, 40}, {780, 100});
                // Starts hidden. The popup keeps the Localize, and the object to switch on is that
                // component's Owner.
                information.Owner().SetActive(false);
                popup.informationText = &LocalizeOf(information);
                popup.tipMessageText = &Tip(card, -110, palette);
                ButtonAnimated& skip = PopupArt::PillButton(card, "Skip", "POPUP_EXAM_FAILED_SKIP", {0, -320}, 520,
                                                            palette.accent, palette.onAccent);
                // The overlay's uncovered part shows the button; the covered part is dimmed.
                SceneObject& disabled = PopupArt::Box(skip.Owner(), "Disabled", {0, 0}, {520, PopupArt::ButtonHeight});
                SceneObject& cover = SceneObject::Create(disabled, "Cover");
                // Stretched, the cover begins over the whole button; its corner radius is half the
                // button's height, to fit the round ends.
                cover.Transform().Stretch();
                PopupArt::RoundedImage(cover, palette.card.WithAlpha(0.6f), PopupArt::ButtonHeight / 2);
                popup.skipButton = &skip;
                // The overlay as a whole and the cover inside it are kept apart, so the popup can
                // remove the one or resize the other.
                popup.skipDisabled = &disabled;
                popup.skipProgress = &cover;
                // Has the same place and width as Skip, so one of the two must be hidden while the
                // other shows. Continue is the one that starts hidden.
                ButtonAnimated& next = PopupArt::PillButton(card, "Continue", "POPUP_EXAM_FAILED_CONTINUE", {0, -320},
                                                            520, palette.quiet, palette.ink);
                next.Owner().SetActive(false);
                popup.continueButton = &next;
                PopupArt::PillButton(card, "Home", "POPUP_LESSON_COMPLETE_HOME", {0, -480}, 420, palette.quiet,
                                     palette.ink)
                    .onClick.Add([self = Ref<class ExamFailedPopup>(&popup)] { if (self) self->Home(); });
                return popup.Owner();
            }};
}

Template ExamArt::FixMistakePopup() {
    return {"FixMistakePopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                auto& popup = PopupRoot<class FixMistakePopup>(layer, "FixMistakePopup");
                SceneObject& card = Dialog(popup, {900, 760}, "POPUP_FIX_MISTAKE_TITLE", popup.membraneButton, popup.closeButton, palette);
                // Free and Ads are boxes of equal size in the same place, two faces of one area.
                // One should be active at a time, and Free is the first.
                SceneObject& free = PopupArt::Box(card, "Free", {0, 40}, {900, 400});
                PopupArt::LocalizedText(free, "Text", "POPUP_FIX_MISTAKE_TEXT", {.size = 44, .color = palette.ink},
                                        {0, 60}, {780, 200});
                popup.fixMistakeButton = &PopupArt::PillButton(free, "Fix", "POPUP_FIX_MISTAKE_FIX", {0, -110}, 520,
                                                               palette.accent, palette.onAccent);
                popup.fixMistakeFree = &free;
                SceneObject& ads = PopupArt::Box(card, "Ads", {0, 40}, {900, 400});
                ads.SetActive(false);
                popup.fixMistakeAds = &ads;
                // Lies on the card and outside both boxes, so it stays when they are swapped. The
                // boxes end at 40 - 200 = -160, above this button's centre at -270.
                popup.continueExamButton = &PopupArt::PillButton(card, "Continue", "POPUP_FIX_MISTAKE_CONTINUE",
                                                                 {0, -270}, 520, palette.quiet, palette.ink);
                return popup.Owner();
            }};
}

Template ExamArt::SkipExamPopup() {
    return {"SkipExamPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                auto& popup = PopupRoot<class SkipExamPopup>(layer, "SkipExamPopup");
                SceneObject& card = Dialog(popup, {900, 640}, "POPUP_SKIP_EXAM_TITLE", popup.membraneButton, popup.closeButton, palette);
                Localize& description = LocalizeOf(PopupArt::LocalizedText(
                    card, "Description", "POPUP_SKIP_EXAM_TEXT", {.size = 44, .color = palette.ink}, {0, 40}, {780, 200}));
                // The number comes from the constant in Profile, so a new price reaches the text
                // without an edit here. The name coin has to match the placeholder in the
                // translations.
                description.stringParameters = {{"coin", std::to_string(Profile::ExamPassPrice)}};
                popup.description = &description;
                popup.skipButton = &PopupArt::PillButton(card, "Pass", "POPUP_SKIP_EXAM_PASS", {0, -200}, 520, Gold,
                                                         palette.ink);
                return popup.Owner();
            }};
}

Template ExamArt::DeleteWordPopup() {
    return {"DeleteWordPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                auto& popup = PopupRoot<class DeleteWordPopup>(layer, "DeleteWordPopup");
                SceneObject& card = Dialog(popup, {900, 640}, "POPUP_DELETE_WORD_TITLE", popup.membraneButton, popup.closeButton, palette);
                Localize& status = LocalizeOf(PopupArt::LocalizedText(
                    card, "Status", "POPUP_DELETE_WORD_STATUS", {.size = 44, .color = palette.ink}, {0, 40}, {780, 200}));
                // Zeros hold the places until DeleteWordPopup::Show writes the real numbers. It
                // sets the same two names, counter and max, so a renaming must be made in both.
                status.stringParameters = {{"counter", "0"}, {"max", "0"}};
                popup.statusLabel = &status;
                popup.deleteButton = &PopupArt::PillButton(card, "Delete", "POPUP_DELETE_WORD_DELETE", {0, -200}, 520,
                                                           Heart, Color::White());
                return popup.Owner();
            }};
}

} // namespace tg
