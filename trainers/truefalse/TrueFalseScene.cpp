#include "trainers/truefalse/TrueFalseScene.h"

#include "lessons/Question.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/localization/Localize.h"
#include "shell/menus/DayNightMode.h"
#include "shell/menus/MenuArt.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/SwipeManager.h"
#include "trainers/truefalse/TrueFalse.h"

#include <string>

namespace tg {
namespace {

using PointerType = TutorialPointer::PointerAnimationType;

constexpr Color TrueColor = Color::Rgba(46, 175, 92);
constexpr Color FalseColor = Color::Rgba(222, 68, 55);
constexpr Color Gold = Color::Rgba(246, 186, 44);
constexpr Color GameColor = Color::Rgba(59, 175, 227);
// The game's column, left of the side toolbar, in reference units about the
// screen's centre (1080 x 1920), below the 200 high top bar.
constexpr float ColumnX = -MenuArt::ToolbarWidth / 2;
constexpr float StatsY = 620;
constexpr float BarY = 470;
constexpr Vector2 BarSize{700, 48};
constexpr Vector2 CardSize{860, 820};
constexpr float CardY = -20;
constexpr float AnswerY = -640;
constexpr float AnswerSize = 250;

ShapeSprites& Shapes() { return UiSystem::Get().Shapes(); }

// A card face that follows day and night.
Image& Face(SceneObject& object, DayNightMode& mode, const FramePalette& palette, float radius) {
    Image& image = PopupArt::RoundedImage(object, palette.card, radius);
    mode.imageList.emplace_back(&image);
    return image;
}

Text& Number(SceneObject& parent, const char* name, const char* key, Vector2 position, float width,
             const PopupArt::TextStyle& style) {
    Text& label = PopupArt::Label(parent, name, style, position, {width, 80});
    label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                         std::vector<StringParameter>{{"number", "0"}});
    return label;
}

void BuildStats(SceneObject& column, TrueFalse& game, DayNightMode& mode, const FramePalette& palette) {
    SceneObject& stats = PopupArt::Box(column, "Stats", {0, StatsY}, {900, 150});
    Face(stats, mode, palette, 75);
    SceneObject& badge = PopupArt::Box(stats, "Level", {-350, 0}, {130, 130});
    PopupArt::Fill(badge, Shapes().Circle(), GameColor, false);
    Text& level = PopupArt::Label(badge, "Number", {.size = 64, .color = Color::White(), .bold = true}, {0, 4},
                                  {130, 110});
    level.wrap = false;
    level.text = "1";
    game.gameLevelText = &level;
    Text& caption = PopupArt::LocalizedText(stats, "LevelCaption", "MAIN_LEVEL",
                                            {.size = 34, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                                            {-170, 0}, {200, 60});
    mode.labelList.emplace_back(&caption);
    Text& streak = Number(stats, "Streak", "TRUE_FALSE_STREAK", {60, 0}, 280,
                          {.size = 44, .color = palette.ink, .bold = true});
    Text& best = Number(stats, "Best", "TRUE_FALSE_BEST", {300, 0}, 220, {.size = 40, .color = Gold, .bold = true});
    mode.labelList.emplace_back(&streak);
    game.currentResultText = &streak;
    game.bestResultText = &best;
}

void BuildBar(SceneObject& column, TrueFalse& game, const FramePalette& palette) {
    SceneObject& bar = PopupArt::Box(column, "Bar", {-40, BarY}, BarSize);
    PopupArt::RoundedImage(bar, palette.quiet, BarSize.y / 2);
    SceneObject& fill = PopupArt::Box(bar, "Fill", {0, 0}, BarSize);
    Image& fillImage = PopupArt::Fill(fill, Shapes().RoundedRect(BarSize.y / 2), Gold, false);
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    game.progress = &fillImage;
    // The prize at the bar's end: it jumps when the bar is full.
    SceneObject& finish = PopupArt::Box(column, "Finish", {BarSize.x / 2 + 40, BarY}, {120, 120});
    PopupArt::Fill(finish, Shapes().Circle(), Gold, false);
    Text& cup = PopupArt::Label(finish, "Icon", {.size = 64}, {0, 2}, {120, 120});
    cup.text = "\U0001F3C6";
    cup.wrap = false;
    game.progressFinish = &finish;
}

Question& BuildCard(SceneObject& column, TrueFalse& game, DayNightMode& mode, const FramePalette& palette) {
    SceneObject& area = PopupArt::Box(column, "CardArea", {0, CardY}, {1080 - MenuArt::ToolbarWidth, CardSize.y + 40});
    SceneObject& card = PopupArt::Box(area, "Question", {0, 0}, CardSize);
    PopupArt::Fill(PopupArt::Box(card, "Shadow", {0, -12}, CardSize + Vector2{12, 12}), Shapes().RoundedRect(PopupArt::CardRadius + 6),
                   palette.shadow, true);
    Face(PopupArt::Box(card, "Face", {0, 0}, CardSize), mode, palette, PopupArt::CardRadius);
    auto& question = card.AddComponent<Question>();
    SceneObject& picture = PopupArt::Box(card, "Icon", {0, 170}, {340, 340});
    question.iconImage = &PopupArt::Fill(picture, {}, Color::White(), false);
    question.iconImage->preserveAspect = true;
    const PopupArt::TextStyle word{.size = 72, .color = palette.ink, .bold = true};
    question.nativeWordTMP = &PopupArt::Label(card, "NativeWord", word, {0, -60}, {800, 110});
    mode.labelList.emplace_back(question.nativeWordTMP);
    // Between the two words: the question the learner answers.
    SceneObject& link = PopupArt::Box(card, "Link", {0, -150}, {640, 70});
    PopupArt::Fill(PopupArt::Box(link, "Line", {0, 0}, {640, 6}), Shapes().RoundedRect(3), palette.quiet, true);
    SceneObject& mark = PopupArt::Box(link, "Mark", {0, 0}, {86, 86});
    PopupArt::Fill(mark, Shapes().Circle(), GameColor, false);
    PopupArt::Label(mark, "Label", {.size = 50, .color = Color::White(), .bold = true}, {0, 2}, {86, 86}).text = "?";
    question.courseWordTMP =
        &PopupArt::Label(card, "CourseWord", {.size = 76, .color = GameColor, .bold = true}, {0, -250}, {800, 120});
    Text& hint = PopupArt::Label(card, "Hint", {.size = 50, .color = palette.mutedInk}, {0, -150}, {800, 200});
    question.wordHintTMP = &hint;
    auto& hintButton = hint.Owner().AddComponent<ButtonAnimated>();
    hint.raycastTarget = true;
    question.wordHintButton = &hintButton;
    hint.Owner().SetActive(false);
    // The card shows no gender marks in this game; the card expects their places.
    for (const char* gender : {"f", "m", "n"}) {
        SceneObject& tag = PopupArt::Box(card, gender, {-360, 350}, {1, 1});
        tag.SetActive(false);
        question.genderTagList.push_back(&tag);
    }
    game.questionControler = &question;
    game.swipeManager = &area.AddComponent<SwipeManager>();

    // Shown when the pool holds no word at all.
    SceneObject& none = PopupArt::Box(area, "NoWords", {0, 0}, CardSize);
    Face(none, mode, palette, PopupArt::CardRadius);
    PopupArt::Label(none, "Icon", {.size = 200}, {0, 160}, {400, 260}).text = "\U0001F4ED";
    Text& text = PopupArt::LocalizedText(none, "Text", "TRUE_FALSE_NO_WORDS", {.size = 52, .color = palette.ink},
                                         {0, -170}, {740, 300});
    mode.labelList.emplace_back(&text);
    none.SetActive(false);
    game.noWordsCard = &none;
    return question;
}

ButtonAnimated& AnswerButton(SceneObject& column, const char* name, const char* symbol, const char* key, float x,
                             Color color, const FramePalette& palette, DayNightMode& mode) {
    SceneObject& object = PopupArt::Box(column, name, {x, AnswerY}, {AnswerSize, AnswerSize});
    PopupArt::Fill(PopupArt::Box(object, "Shadow", {0, -10}, {AnswerSize, AnswerSize}), Shapes().Circle(), palette.shadow, false);
    Image& background = PopupArt::Fill(object, Shapes().Circle(), color, false);
    background.raycastTarget = true;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.backgroundImage = &background;
    button.defaultImageColor = color;
    button.disableImageColor = color.WithAlpha(0.45f);
    button.defaultTextColor = Color::White();
    button.disableTextColor = Color::White().WithAlpha(0.7f);
    Text& label = PopupArt::Label(object, "Symbol", {.size = 140, .color = Color::White(), .bold = true}, {0, 6},
                                  {AnswerSize, AnswerSize});
    label.text = symbol;
    label.wrap = false;
    button.labelText = &label;
    Text& caption = PopupArt::LocalizedText(column, (std::string(name) + "Caption").c_str(), key,
                                            {.size = 42, .color = palette.ink, .bold = true}, {x, AnswerY - 180},
                                            {360, 70});
    mode.labelList.emplace_back(&caption);
    return button;
}

void Step(Tutorial& tutorial, const char* name, const char* key, const char* what, PointerType pointer, float cardY,
          bool last) {
    TutorialStep& step =
        TutorialArt::AddStep(tutorial, {.name = name, .textKey = key, .pointer = pointer, .cardY = cardY, .last = last});
    step.Owner().Find(TutorialArt::HoleName)->SetName(std::string("Membrane Hole ") + what);
    step.Owner().Find(TutorialArt::PointerName)->SetName(std::string("Arrow ") + what);
}

} // namespace

Template TrueFalseScene::Tutorial() {
    return {TrueFalse::TutorialName, [](SceneObject& parent) -> SceneObject& {
                class Tutorial& tour = TutorialArt::Create(parent, TrueFalse::TutorialName);
                Step(tour, "Step1", "TUTORIAL_TRUE_FALSE_PROGRESS", "Progress", PointerType::Up, -300, false);
                Step(tour, "Step2", "TUTORIAL_TRUE_FALSE_FALSE", "False", PointerType::Down, 200, false);
                Step(tour, "Step3", "TUTORIAL_TRUE_FALSE_TRUE", "True", PointerType::Down, 200, true);
                return tour.Owner();
            }};
}

void TrueFalseScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    SceneObject& layers = SceneObject::Create(canvas, "Layers"); // made first, raised last
    layers.Transform().Stretch();
    SceneObject& popupLayer = PopupSettings::AddPopupLayer(layers);
    SceneObject& pauseLayer = SceneObject::Create(layers, "PauseLayer");
    pauseLayer.Transform().Stretch();

    // The bars first: the game takes the top bar and the toolbar when it starts.
    MenuTemplates::AddUserMenu(canvas).SetTitle("MENU_TRUE_FALSE");
    SideMenu& menu = MenuArt::AddSideMenu(canvas, popupLayer, &pauseLayer);
    DayNightMode& mode = MenuArt::AddDayNightMode(canvas);

    SceneObject& column = SceneObject::Create(canvas, "TrueFalse");
    column.SetActive(false); // the game wakes with its parts in place
    column.Transform().Stretch();
    column.Transform().anchoredPosition = {ColumnX, 0};
    auto& game = column.AddComponent<TrueFalse>();
    game.popupLayer = &popupLayer;
    game.trueFalseTutorial = Tutorial();
    game.hintPrefab = FrameTemplates::HintPopup();
    game.rewardPrefab = MenuTemplates::RewardPopup();
    game.correctAudioClip = AudioManager::LoadClip("Sound/answer_correct");
    game.wrongAudioClip = AudioManager::LoadClip("Sound/answer_wrong");
    BuildStats(column, game, mode, palette);
    BuildBar(column, game, palette);
    BuildCard(column, game, mode, palette);
    game.buttonFalse =
        &AnswerButton(column, "False", "\u00d7", "TRUE_FALSE_FALSE", -220, FalseColor, palette, mode);
    game.buttonTrue = &AnswerButton(column, "True", "\u2713", "TRUE_FALSE_TRUE", 220, TrueColor, palette, mode);
    // The toolbar's pause button and its popups hold the game.
    Ref<TrueFalse> held(&game);
    menu.OnGamePause.Add([held] { if (held) held->Pause(); });
    menu.OnGameResume.Add([held] { if (held) held->Resume(); });

    MenuArt::AddNavigation(canvas, popupLayer);
    layers.SetAsLastSibling();
    column.SetActive(true);
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
