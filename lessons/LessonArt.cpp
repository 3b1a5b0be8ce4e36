/*
 * Builds the lesson screen from code instead of a stored scene and hands its parts to the Lesson
 * controller. Root makes an inactive screen on a canvas, and Wire then fills it: progress strip,
 * word card, then a letter board or a grid of answer cards depending on the skill, then menus,
 * popup layers and popup templates. Wire turns the screen on as its last step, so the controller's
 * references are set by then. The word card's countdown is tied to the board or grid, which passes
 * a timeout on. Verdict colours are baked into sprites by Tinted, whose results are shared for the
 * life of the program.
 */
#include "lessons/LessonArt.h"

#include "lessons/AnswerButton.h"
#include "lessons/AnswerList.h"
#include "lessons/CustomArt.h"
#include "lessons/ExamArt.h"
#include "lessons/Lesson.h"
#include "lessons/LessonCompletePopup.h"
#include "lessons/LessonLayout.h"
#include "lessons/LetterList.h"
#include "lessons/LetterListArt.h"
#include "lessons/PopupFit.h"
#include "lessons/Progress.h"
#include "lessons/StartArt.h"
#include "lessons/UserTopPanel.h"
#include "lessons/Question.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/localization/Localize.h"
#include "shell/menus/MenuArt.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"
#include "shell/widgets/Timer.h"

#include <cmath>
#include <map>
#include <tuple>

namespace tg {
namespace {

// Used alike for the answer cards, the letter board and the progress markers, so that a verdict
// has one colour across the screen.
constexpr Color Right = Color::Rgba(46, 175, 92);
constexpr Color Wrong = Color::Rgba(222, 68, 55);
// Offsets of the card's parts count from its centre, so they must stay within 460 to each side and
// 320 up and down. The star at x -370 with size 100 reaches -420 and fits.
constexpr Vector2 CardSize{920, 640};
constexpr Vector2 AnswerCell{480, 210};
constexpr float MarkerSize = 36;

// Write has no case of its own and takes the default, as would a skill added to the enum later.
Color SkillColor(Profile::SkillType skill) {
    switch (skill) {
    case Profile::SkillType::Learn: return Color::Rgba(59, 175, 227);
    case Profile::SkillType::Listen: return Color::Rgba(155, 102, 214);
    default: return Color::Rgba(240, 150, 40);
    }
}

ShapeSprites& Shapes() { return UiSystem::Get().Shapes(); }

SceneObject& Placed(SceneObject& parent, const char* name, const LessonLayout::Place& place) {
    return PopupArt::Box(parent, name, place.position, place.size);
}

// A round button showing one symbol.
ButtonAnimated& RoundButton(SceneObject& parent, const char* name, const char* symbol, Vector2 position, float size,
                            Color fill, Color ink) {
    SceneObject& object = PopupArt::Box(parent, name, position, {size, size});
    Image& background = PopupArt::Fill(object, Shapes().Circle(), fill, false);
    // The disc takes the touches for the whole button, so this must stay on even if the symbol's
    // label is changed.
    background.raycastTarget = true;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    // The button keeps its own record of its normal colours. They have to match the fill and ink
    // drawn here, or the look would change when the button returns to them.
    button.defaultImageColor = fill;
    button.defaultTextColor = ink;
    // The symbol scales with the button: a size of 100 gives a font size of 45, and 300 gives 135.
    Text& label = PopupArt::Label(object, "Label", {.size = size * 0.45f, .color = ink, .bold = true}, {0, 0}, {size, size});
    label.text = symbol;
    label.wrap = false;
    button.labelText = &label;
    return button;
}

// Stacks a full disc as track, a radially filled disc as progress and a smaller disc as face, so
// that only a ring of the first two shows. The build order is the drawing order: the face must
// come after the fill, and the seconds after the face.
Timer& Countdown(SceneObject& parent, Vector2 position, Color track, Color fill, Color face, Color ink) {
    constexpr float Size = 132;
    SceneObject& ring = PopupArt::Box(parent, "Timer", position, {Size, Size});
    PopupArt::Fill(ring, Shapes().Circle(), track, false);
    Image& progress = PopupArt::Fill(PopupArt::Box(ring, "Fill", {0, 0}, {Size, Size}), Shapes().Circle(), fill, false);
    progress.type = Image::Type::Filled;
    progress.fillOrigin = Image::RadialTop;
    // The face is 108 across on a disc of 132, which leaves a ring 12 wide.
    PopupArt::Fill(PopupArt::Box(ring, "Face", {0, 0}, {Size - 24, Size - 24}), Shapes().Circle(), face, false);
    Timer& timer = ring.AddComponent<Timer>();
    timer.progressImage = &progress;
    timer.progressText = &PopupArt::Label(ring, "Seconds", {.size = 52, .color = ink, .bold = true}, {0, 0}, {Size, Size});
    return timer;
}

// The card sits at the centre of its own area object. Wire gives that area, the card's parent, to
// the layout and to the exam parts, so the card must stay a direct child of it. The question is
// also stored in the lesson here.
Question& BuildCard(SceneObject& screen, Lesson& lesson, const FramePalette& palette, Color skill, bool listen) {
    SceneObject& area = Placed(screen, "CardArea", LessonLayout::Portrait.card);
    SceneObject& card = PopupArt::Box(area, "Question", {0, 0}, CardSize);
    // Built before the face so that it lies behind it. It is 6 larger on each side, with a corner
    // radius larger by the same 6, and sits 10 lower: 16 of it show below the card and none above.
    PopupArt::Fill(PopupArt::Box(card, "Shadow", {0, -10}, CardSize + Vector2{12, 12}), Shapes().RoundedRect(PopupArt::CardRadius + 6),
                   palette.shadow, true);
    PopupArt::Fill(PopupArt::Box(card, "Face", {0, 0}, CardSize), Shapes().RoundedRect(PopupArt::CardRadius), palette.card, true);
    auto& question = card.AddComponent<Question>();
    const PopupArt::TextStyle word{.size = 76, .color = palette.ink, .bold = true};
    // The two branches fill different fields. Listen sets courseWordTMP but no iconImage,
    // nativeWordTMP or slowerPronunButton; the other skills do the reverse. Code that handles the
    // question for both kinds of card has to allow for this.
    if (listen) {
        // The word is heard, not read: the card is one big button that plays it again.
        ButtonAnimated& play = RoundButton(card, "Play", "🔊", {0, 40}, 300, skill, Color::White());
        question.normalPronunButton = &play;
        question.courseWordTMP = &PopupArt::Label(card, "CourseWord", word, {0, -220}, {840, 110});
        question.courseWordTMP->text = "";
    } else {
        SceneObject& picture = PopupArt::Box(card, "Icon", {0, 70}, {300, 300});
        question.iconImage = &PopupArt::Fill(picture, {}, Color::White(), false);
        // A picture that isn't square is fitted into the 300 by 300 box instead of being stretched
        // to it.
        question.iconImage->preserveAspect = true;
        Text& placeholder = PopupArt::Label(card, "NoIllustration", {.size = 160, .color = palette.mutedInk}, {0, 70}, {300, 300});
        placeholder.text = "🖼";
        question.noIllustrationImage = nullptr;
        placeholder.Owner().SetActive(false);
        question.nativeWordTMP = &PopupArt::Label(card, "NativeWord", word, {0, -200}, {840, 120});
        question.normalPronunButton = &RoundButton(card, "Normal", "🔊", {-370, -250}, 100, palette.quiet, palette.ink);
        question.slowerPronunButton = &RoundButton(card, "Slower", "🐢", {370, -250}, 100, palette.quiet, palette.ink);
    }
    // The hint takes the same place as the word, so it starts hidden; with both shown, the texts
    // would overlap.
    Text& hint = PopupArt::Label(card, "Hint", {.size = 52, .color = palette.mutedInk}, {0, -200}, {840, 160});
    question.wordHintTMP = &hint;
    auto& hintButton = hint.Owner().AddComponent<ButtonAnimated>();
    // The text itself is the button's touch area, since no image lies behind it.
    hint.raycastTarget = true;
    question.wordHintButton = &hintButton;
    hint.Owner().SetActive(false);
    question.favorites = &RoundButton(card, "Favorite", "★", {-370, 230}, 100, palette.quiet, palette.card);
    // Both states use the same disc and differ only in colour, so the two colours must stay
    // distinct for a marked word to be told apart.
    question.favoritesNormalSprite = Shapes().Circle();
    question.favoritesNormalColor = palette.quiet;
    question.favoritesCheckedSprite = Shapes().Circle();
    question.favoritesCheckedColor = Color::Rgba(246, 186, 44);
    for (const char* gender : {"f", "m", "n"}) {
        // The number of tags already in the list gives the position, so the push at the loop's end
        // is part of the layout: x becomes -230, then -160, then -90. With a width of 60 this
        // leaves gaps of 10.
        SceneObject& tag = PopupArt::Box(card, gender, {-230.0f + 70 * static_cast<float>(question.genderTagList.size()), 230}, {60, 60});
        PopupArt::Fill(tag, Shapes().Circle(), skill, false);
        PopupArt::Label(tag, "Label", {.size = 32, .color = Color::White(), .bold = true}, {0, 0}, {60, 60}).text = gender;
        tag.SetActive(false);
        question.genderTagList.push_back(&tag);
    }
    question.timer = &Countdown(card, {370, 230}, palette.quiet, skill, palette.card, palette.ink);
    lesson.questionControler = &question;
    return question;
}

// Builds one answer card with its three looks. The position given here doesn't matter, because the
// grid's layout group places the cards.
AnswerButton& BuildAnswer(SceneObject& grid, int index, const FramePalette& palette, Color skill) {
    SceneObject& object = PopupArt::Box(grid, ("Answer" + std::to_string(index)).c_str(), {0, 0}, AnswerCell);
    object.AddComponent<CanvasGroup>();
    auto& card = object.AddComponent<AnswerButton>();
    const Sprite shape = Shapes().RoundedRect(36);
    // The colour is baked into the sprite and the image stays white. Changing to the correct or
    // wrong sprite then shows its true colour; a coloured image would tint that one too.
    card.backgroundImage = &PopupArt::Fill(object, LessonArt::Tinted(shape, palette.card), Color::White(), true);
    card.normalSprite = card.backgroundImage->sprite;
    card.correctSprite = LessonArt::Tinted(shape, Right);
    card.wrongSprite = LessonArt::Tinted(shape, Wrong);
    // The pair repeats the colours of the word and the transcription created below, so a card put
    // back to normal looks as it did when built.
    card.normalTextMaterial = {palette.ink, palette.mutedInk};
    card.correctTextMaterial = card.wrongTextMaterial = {Color::White(), Color::White()};
    PopupArt::Fill(PopupArt::Box(object, "Edge", {0, 0}, AnswerCell), Shapes().Frame(36, 4), skill.WithAlpha(0.35f), true);
    card.wordTMP = &PopupArt::Label(object, "Word", {.size = 58, .color = palette.ink, .bold = true}, {0, 18}, {440, 110});
    card.transcriptionTMP =
        &PopupArt::Label(object, "Transcription", {.size = 34, .color = palette.mutedInk}, {0, -56}, {440, 60});
    // The whole card commits; it keeps the card's look whatever its state.
    SceneObject& next = SceneObject::Create(object, "Next");
    // Created last and stretched over the card, so it lies above the labels and takes a touch
    // anywhere on the card.
    next.Transform().Stretch();
    Image& hit = next.AddComponent<Image>();
    // The clear image only gives the button an area to be hit; any visible colour would cover the
    // word.
    hit.color = Color::Clear();
    auto& nextButton = next.AddComponent<ButtonAnimated>();
    nextButton.shakeWhenNotInteractable = false;
    card.nextButton = &nextButton;
    return card;
}

// Builds the answer side for the skills other than Write and stores it in the lesson.
AnswerList& BuildGrid(SceneObject& screen, Lesson& lesson, const FramePalette& palette, Color skill) {
    SceneObject& grid = Placed(screen, "Answers", LessonLayout::Portrait.answers);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = AnswerCell;
    // Two columns of 480 with this gap are 988 wide, and three rows of 210 are 686 high. Check
    // both against the answers' place in the layout when changing the cell or the gap.
    layout.spacing = {28, 28};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    layout.childAlignment = Alignment::MiddleCenter;
    auto& answers = grid.AddComponent<AnswerList>();
    // The cards are made once with the screen, so a word can show at most six answers from this
    // list.
    for (int i = 0; i < 6; ++i) answers.originalAnswerList.push_back(&BuildAnswer(grid, i, palette, skill));
    answers.correctAudioClip = AudioManager::LoadClip("Sound/answer_correct");
    answers.wrongAudioClip = AudioManager::LoadClip("Sound/answer_wrong");
    answers.timeoutAudioClip = AudioManager::LoadClip("Sound/answer_timeout");
    answers.helpAudioClip = AudioManager::LoadClip("Sound/answer_help");
    lesson.answerListControler = &answers;
    return answers;
}

} // namespace

// Returns a copy of the sprite with its pixels multiplied by the colour. Without a texture, kept
// pixels or a renderer it returns the sprite as it came, so callers get something to draw but may
// get it uncoloured.
Sprite LessonArt::Tinted(const Sprite& white, Color color) {
    Renderer* renderer = UiSystem::Get().GetRenderer();
    if (!white.texture || !white.texture->Pixels() || !renderer) return white;
    // Every scene of a run asks for the same few: each is made once.
    using Key = std::tuple<std::uint64_t, float, float, float, float>;
    static std::map<Key, Sprite> made;
    // The key is the texture's id and the exact colour, alpha included. A colour computed a little
    // differently on each call would add a new texture each time, so pass fixed colours, not
    // animated ones.
    const Key key{white.texture->Id(), color.r, color.g, color.b, color.a};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    // Works on a copy, as the source pixels belong to a shape that others draw with and tint.
    std::vector<std::uint8_t> rgba = *white.texture->Pixels();
    const std::uint8_t channel[3] = {static_cast<std::uint8_t>(std::lround(color.r * 255)),
                                     static_cast<std::uint8_t>(std::lround(color.g * 255)),
                                     static_cast<std::uint8_t>(std::lround(color.b * 255))};
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // White takes the exact channel value, and a grey of 128 with a channel of 222 gives 128 *
        // 222 / 255 = 111, rounded down. The product is computed as int, so it can't overflow a
        // byte.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>(rgba[i + c] * channel[c] / 255);
        rgba[i + 3] = static_cast<std::uint8_t>(std::lround(rgba[i + 3] * color.a));
    }
    Sprite sprite = white;
    sprite.texture = renderer->CreateTexture(white.texture->Width(), white.texture->Height(), rgba.data());
    // A failed upload isn't put in the map, so the next call for this colour tries again.
    if (!sprite.texture) return white;
    // Keeping the pixels lets the result be tinted in turn. The move must follow CreateTexture,
    // which reads the same buffer.
    sprite.texture->KeepPixels(std::move(rgba));
    made.emplace(key, sprite);
    return sprite;
}

// Returns the screen inactive, and it stays so until the end of Wire. Its parent is the canvas,
// where Wire puts the layers and bars, so the screen must not be moved to another parent in
// between.
SceneObject& LessonArt::Root(Scene& scene) {
    SceneObject& canvas = PopupArt::PaperCanvas(scene, FramePalette::Get());
    SceneObject& screen = SceneObject::Create(canvas, "Lesson");
    screen.Transform().Stretch();
    screen.SetActive(false);
    return screen;
}

void LessonArt::Wire(SceneObject& screen, Lesson& lesson) {
    const FramePalette& palette = FramePalette::Get();
    const Color skill = SkillColor(lesson.skill());
    lesson.progressControler = &ProgressStrip(Placed(screen, "Progress", LessonLayout::Portrait.strip), palette, skill, MarkerSize);
    Question& question = BuildCard(screen, lesson, palette, skill, lesson.skill() == Profile::SkillType::Listen);
    SceneObject* answers = nullptr;
    // Just one of letterListControler and answerListControler is set here, so shared code must
    // check which one the lesson has.
    if (lesson.skill() == Profile::SkillType::Write) {
        LetterList& board = LetterListArt::Build(screen, palette, skill, Right, Wrong);
        lesson.letterListControler = &board;
        // The callback captures a Ref by value, not the local reference, and tests it at each
        // timeout before using the board.
        Ref<LetterList> tiles = &board;
        question.timer->OnTimeout.Add([tiles] {
            if (tiles) tiles->AnswerTimeout();
        });
        answers = &board.Owner();
    } else {
        AnswerList& cards = BuildGrid(screen, lesson, palette, skill);
        Ref<AnswerList> grid = &cards;
        question.timer->OnTimeout.Add([grid] {
            if (grid) grid->AnswerTimeout(false);
        });
        answers = &cards.Owner();
    }
    SceneObject& menu = Placed(screen, "LessonMenu", LessonLayout::Portrait.menu);
    lesson.lessonMenu = &menu;
    lesson.lessonMenuHelpButton = &PopupArt::PillButton(menu, "Help", "LESSONS_HELP", {0, 0}, 420, skill, Color::White());
    // Has to run before the layout is filled: lesson.examMenu is read there, and nothing else in
    // this function sets it.
    ExamArt::Add(screen, *question.Owner().Parent(), lesson, palette, skill);
    auto& layout = screen.AddComponent<LessonLayout>();
    layout.strip = &lesson.progressControler->Owner();
    layout.card = question.Owner().Parent();
    layout.answers = answers;
    layout.menu = &menu;
    layout.examMenu = lesson.examMenu;
    SceneObject& layer = PopupSettings::AddPopupLayer(*screen.Parent());
    lesson.popupLayer = &layer;
    SceneObject& pauseLayer = SceneObject::Create(*screen.Parent(), "PauseLayer");
    pauseLayer.Transform().Stretch();
    // Only the recipes are stored; a popup's objects are built when its template is instantiated.
    lesson.lessonCompletePrefab = LessonCompletePopup();
    lesson.customCompletePrefab = CustomArt::CustomCompletePopup();
    lesson.hintPrefab = FrameTemplates::HintPopup();
    // The top bar's colour follows the skill.
    UserMenu& bar = MenuTemplates::AddUserMenu(*screen.Parent());
    // A bar without a Strip object, or a strip without an image, simply keeps its own colour.
    if (SceneObject* strip = bar.Owner().Find("Strip"))
        if (Image* image = strip->GetComponent<Image>()) image->color = skill;
    MenuArt::AddSideMenu(*screen.Parent(), layer, &pauseLayer);
    // The layers were created early because the side menu needs them, but the bars added since
    // would cover them. Raising the popups first and the pause layer second puts pause above
    // popups and both above the bars. The scene loader is added afterwards and so comes on top of
    // them all.
    layer.SetAsLastSibling();
    pauseLayer.SetAsLastSibling();
    FrameTemplates::AddSceneLoader(*screen.Parent());
    // Must stay last: activating earlier would start the screen's components with some references
    // still empty.
    screen.SetActive(true);
}

// Adds the run's progress markers to the given strip. The marker size is a parameter, so a strip
// of another size can reuse this.
Progress& LessonArt::ProgressStrip(SceneObject& strip, const FramePalette& palette, Color skill, float markerSize) {
    auto& progress = strip.AddComponent<Progress>();
    const Sprite ring = Shapes().Ring(0.35f);
    const Sprite disc = Shapes().Circle();
    progress.normal = Tinted(ring, palette.mutedInk);
    progress.active = Tinted(disc, skill);
    progress.correct = Tinted(disc, Right);
    progress.wrong = Tinted(disc, Wrong);
    // The template outlives this call, so the lambda holds copies of the sprite and the size, not
    // references.
    progress.itemTemplate = {"Marker", [normal = progress.normal, markerSize](SceneObject& parent) -> SceneObject& {
                                 SceneObject& marker = PopupArt::Box(parent, "Marker", {0, 0}, {markerSize, markerSize});
                                 PopupArt::Fill(marker, normal, Color::White(), false);
                                 return marker;
                             }};
    SceneObject& item = Instantiate(progress.itemTemplate, strip);
    // This first marker stays hidden and is kept as progress.item, so it isn't one of the visible
    // markers.
    item.SetActive(false);
    progress.item = &item;
    return progress;
}

// Call this only after the card is built: the shadow is looked up by name under the root at this
// moment, and one added later would not follow the card. A root without a shadow is fine.
void LessonArt::FitCard(SceneObject& root, SceneObject& card) {
    auto& fit = root.AddComponent<PopupFit>();
    fit.card = &card;
    if (SceneObject* shadow = root.Find("Shadow")) fit.followers.emplace_back(shadow);
}

Template LessonArt::LessonCompletePopup() {
    return {"LessonCompletePopup", [](SceneObject& layer) -> SceneObject& {
                // Fetched when the popup is built, not when the template is made, so the popup
                // takes the palette in force at that time.
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(layer, "LessonCompletePopup");
                // The word class is needed: inside this function the plain name means the function
                // itself, which hides the type.
                auto& popup = root.AddComponent<class LessonCompletePopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {900, 1760}, {0, 0}, palette);
                FitCard(root, card);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                popup.title = &PopupArt::LocalizedText(card, "Title", "POPUP_LESSON_COMPLETE_TITLE",
                                                       {.size = 68, .color = palette.ink, .bold = true}, {0, 760}, {760, 110});
                SceneObject& dots = PopupArt::Box(card, "Grade", {0, 620}, {420, 120});
                for (int i = 0; i < 3; ++i) {
                    // The dots stand at x -140, 0 and 140; at 110 wide they leave gaps of 30 and
                    // fit the box of 420.
                    SceneObject& dot = PopupArt::Box(dots, ("Dot" + std::to_string(i)).c_str(), {-140.0f + 140 * i, 0}, {110, 110});
                    PopupArt::Fill(dot, Shapes().Circle(), Color::White(), false);
                }
                auto& grade = dots.AddComponent<DotSlider>();
                grade.fullSprite = Tinted(Shapes().Circle(), Color::Rgba(246, 186, 44));
                grade.emptySprite = Tinted(Shapes().Circle(), palette.quiet);
                // The image is used without a null check, so each child of the dots box must have
                // one. Add any other child after this loop.
                for (const auto& child : dots.Children()) child->GetComponent<Image>()->sprite = grade.emptySprite;
                popup.grade = &grade;
                popup.timeScore = &StartArt::ScoreLine(card, "Time", "POPUP_LESSON_COMPLETE_TIME", 470, palette);
                popup.expPointScore = &StartArt::ScoreLine(card, "Exp", "POPUP_LESSON_COMPLETE_EXP", 370, palette);
                popup.rewardScore = &StartArt::ScoreLine(card, "Reward", "POPUP_LESSON_COMPLETE_REWARD", 270, palette);
                SceneObject& multiply = PopupArt::Box(card, "Multiply", {0, 130}, {760, 150});
                PopupArt::Fill(multiply, Shapes().RoundedRect(40), Color::Rgba(246, 186, 44).WithAlpha(0.25f), true);
                // The caption spans x -360 to 100 and the button beside it 100 to 360, so they
                // just meet. Widening either one makes them overlap.
                Text& caption = PopupArt::LocalizedText(multiply, "Caption", "POPUP_LESSON_COMPLETE_MULTIPLY",
                                                        {.size = 42, .color = palette.ink}, {-130, 0}, {460, 130});
                // The popup gets the Localize component, not the text, so that it can change the
                // message through localization.
                popup.multiplyText = caption.Owner().GetComponent<Localize>();
                popup.doubleButton = &PopupArt::PillButton(multiply, "Double", "POPUP_LESSON_COMPLETE_DOUBLE", {230, 0}, 260,
                                                           Color::Rgba(246, 186, 44), palette.ink);
                // Hidden by default; the popup has to activate multiplyPanel for the offer to be
                // seen.
                multiply.SetActive(false);
                popup.multiplyPanel = &multiply;
                Text& tip = PopupArt::LocalizedText(card, "Tip", "LOADING_TIP_1", {.size = 38, .color = palette.mutedInk},
                                                    {0, -530}, {780, 170});
                popup.tipMessageText = tip.Owner().GetComponent<Localize>();
                popup.userTop = &StartArt::UserTop(card, {0, -190}, palette);
                // The three buttons are 250 wide at x -280, 0 and 280, which leaves gaps of 30 and
                // keeps the row within 405 of the centre, inside the card's 450.
                popup.homeButton = &PopupArt::PillButton(card, "Home", "POPUP_LESSON_COMPLETE_HOME", {-280, -750}, 250,
                                                         palette.quiet, palette.ink);
                popup.repeatButton = &PopupArt::PillButton(card, "Repeat", "POPUP_LESSON_COMPLETE_REPEAT", {0, -750}, 250,
                                                           palette.quiet, palette.ink);
                popup.nextButton = &PopupArt::PillButton(card, "Next", "POPUP_LESSON_COMPLETE_NEXT", {280, -750}, 250,
                                                         palette.accent, palette.onAccent);
                return root;
            }};
}

} // namespace tg
