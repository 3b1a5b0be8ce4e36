/*
 * Builds the object tree of the level map scene: menus, a progress header, the scroll view with
 * its bar and level bubble, and the layers for popups and pause. Build makes the fixed parts once
 * and hands LevelMap references to them, while level rows and tutorials go to it as templates,
 * builder functions that make a fresh copy under a given parent. Components that need their fields
 * early are added to an inactive object, wired, and only then activated. The colour changers get
 * the skill colours and lists of images to tint, so a new tinted image has to be entered in one of
 * those lists.
 */
#include "shell/levelmap/LevelMapScene.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/levelmap/LessonButton.h"
#include "shell/levelmap/Level.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/levelmap/LevelProgress.h"
#include "shell/localization/Localize.h"
#include "shell/menus/DayNightMode.h"
#include "shell/menus/MenuArt.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"
#include "data/achievements/AchievementTemplates.h"
#include "shell/menus/SideMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/SkillTypeColorChanger.h"

#include <string>

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;
using PointerType = TutorialPointer::PointerAnimationType;

// The exam button's place follows from this count. With 5 lessons the centres are 108, 234, 360,
// 486 and 612, and the exam stands at 750; a sixth lesson would push the exam to 876, so check the
// row's width before raising it.
constexpr int LessonsPerRow = 5;
constexpr float RowHeight = 300;
constexpr float ButtonSize = 112;
// Centre to centre, so neighbouring buttons of size 112 keep a gap of 14.
constexpr float ButtonStep = 126;
constexpr float HeaderHeight = 190;
constexpr float TopBarHeight = MenuTemplates::BarHeight;
// Distance from the canvas top to the scrolling area: top bar, header and a gap of 20. The view
// and the scroll bar both derive their upper edge from it, so they move together when a height
// changes.
constexpr float MapTop = TopBarHeight + HeaderHeight + 20;
constexpr float ScrollBarWidth = 64;

// Built on the first call and shared by reference afterwards. Each entry holds the lighter tone
// first and the darker one second. The list also decides for which skills RowButton adds a locked
// tint, so a new skill needs an entry here.
const std::vector<SkillTypeColorChanger::SkillTypeColor>& SkillColors() {
    static const std::vector<SkillTypeColorChanger::SkillTypeColor> colors{
        {SkillType::Learn, Color::Rgba(59, 175, 227), Color::Rgba(30, 136, 194)},
        {SkillType::Listen, Color::Rgba(120, 190, 80), Color::Rgba(84, 150, 52)},
        {SkillType::Write, Color::Rgba(240, 150, 60), Color::Rgba(205, 112, 28)},
    };
    return colors;
}

// Discs ignore touches unless the caller turns raycastTarget back on, so that decoration lying
// over a button does not take the touch meant for it.
Image& Disc(SceneObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = UiSystem::Get().Shapes().Circle();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A round lesson or exam button: skill-coloured disc, icon, badge, progress.
LessonButton& RowButton(SceneObject& row, const std::string& name, float x, bool exam, SkillTypeColorChanger& colors,
                        const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(row, name);
    object.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    object.Transform().anchoredPosition = {x, -20};
    object.Transform().SetSize({ButtonSize, ButtonSize});
    // The ring is the only part of the button that takes touches. It is 112 wide under a face of
    // 98, which leaves a darker rim of 7 visible all round.
    Image& ring = Disc(object, palette.card);
    ring.raycastTarget = true;
    colors.darkerColorImageList.emplace_back(&ring);
    object.AddComponent<ButtonAnimated>();
    auto& button = object.AddComponent<LessonButton>();

    SceneObject& face = SceneObject::Create(object, "Face");
    face.Transform().SetSize({ButtonSize - 14, ButtonSize - 14});
    Image& disc = Disc(face, palette.card);
    colors.defaultColorImageList.emplace_back(&disc);
    button.lessonImage = &disc;
    SceneObject& icon = SceneObject::Create(object, "Icon");
    icon.Transform().SetSize({76, 76});
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.raycastTarget = false;
    // This is only the starting icon: a lesson begins with the lock, an exam with its own symbol.
    // LessonButton keeps the image in lessonIcon, so it can be changed later.
    iconImage.sprite = MenuArt::Icon(exam ? "exam" : "lock");
    button.lessonIcon = &iconImage;
    // Locked: the icon dimmed towards the disc.
    for (const auto& color : SkillColors())
        button.skillTypeMaterials.push_back({color.skill, Color{0.55f, 0.55f, 0.6f, 0.55f}});

    SceneObject& badge = SceneObject::Create(object, "Grade");
    badge.Transform().SetAnchors({1, 1}, {1, 1});
    badge.Transform().anchoredPosition = {-10, -10};
    badge.Transform().SetSize({54, 54});
    button.gradeImage = &Disc(badge, palette.card);
    SceneObject& badgeIcon = SceneObject::Create(badge, "GradeIcon");
    badgeIcon.Transform().SetSize({42, 42});
    Image& gradeIcon = badgeIcon.AddComponent<Image>();
    gradeIcon.raycastTarget = false;
    button.gradeIcon = &gradeIcon;
    button.gradeIconSprite0 = MenuArt::Icon("grade_0");
    button.gradeIconSprite1 = MenuArt::Icon("grade_1");
    button.gradeIconSprite2 = MenuArt::Icon("grade_2");
    button.gradeIconSprite3 = MenuArt::Icon("grade_3");
    // The value -1 is none of the four grades 0 to 3 that have an icon. The badge image, icon and
    // sprites are assigned before this call, so it finds them in place.
    button.SetGrade(-1);
    // An exam button ends here without a progress bar, and its progress field is not set by this
    // function. Code that handles both kinds of button must allow for that.
    if (exam) return button;

    SceneObject& bar = SceneObject::Create(object, "Progress");
    bar.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    // Hangs below the button but stays on the card. With centred pivots, the button's lower edge
    // is 150 - 20 - 56 = 74 above the row's bottom and the bar's is 74 - 33 = 41, while the card
    // begins at 18.
    bar.Transform().anchoredPosition = {0, -26};
    bar.Transform().SetSize({ButtonSize - 20, 14});
    PopupArt::RoundedImage(bar, palette.quiet, 7);
    auto& slider = bar.AddComponent<Slider>();
    // Progress is given to the slider in percent, not as a fraction from 0 to 1.
    slider.SetRange(0, 100);
    SceneObject& fill = SceneObject::Create(bar, "Fill");
    fill.Transform().SetOffsets({0, 0}, {0, 0});
    colors.defaultColorImageList.emplace_back(&PopupArt::RoundedImage(fill, palette.accent, 7));
    slider.fillRect = &fill;
    button.progress = &slider;
    // Hidden until other code activates it, so a new row shows no empty bars.
    bar.SetActive(false);
    return button;
}

// One level: a card with the level's number and its buttons.
SceneObject& BuildRow(SceneObject& parent) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& row = SceneObject::Create(parent, "Level");
    row.SetActive(false); // Level takes its buttons before it wakes
    row.Transform().SetAnchors({0, 1}, {1, 1});
    // With the pivot on the upper edge, a row's anchored position is where its top lies, measured
    // from the top of the container.
    row.Transform().pivot = {0.5f, 1};
    row.Transform().sizeDelta = {0, RowHeight};
    SceneObject& card = SceneObject::Create(row, "Card");
    card.Transform().Stretch();
    // The insets of 18 above and below make the card 264 high in a row of 300, so cards of
    // adjoining rows are 36 apart.
    card.Transform().SetOffsets({24, 18}, {-24, -18});
    PopupArt::RoundedImage(card, palette.card, PopupArt::CardRadius);
    auto& colors = row.AddComponent<SkillTypeColorChanger>();
    colors.skillTypeColorList = SkillColors();
    auto& mode = MenuArt::AddDayNightMode(row);
    // A row recolours only its own card and labels; it has no camera to act on. The scene's canvas
    // gets a day and night mode of its own in Build.
    mode.camera = nullptr;
    mode.imageList.emplace_back(card.GetComponent<Image>());

    const PopupArt::TextStyle caption{.size = 40, .color = palette.mutedInk, .bold = true,
                                      .alignment = Alignment::MiddleLeft};
    Text& title = PopupArt::LocalizedText(row, "Title", "MAIN_LEVEL", caption, {0, 0}, {300, 60});
    title.Owner().Transform().SetAnchors({0, 1}, {0, 1});
    title.Owner().Transform().anchoredPosition = {210, -62};
    Text& number = PopupArt::Label(row, "Number", {.size = 52, .color = palette.ink, .bold = true}, {0, 0}, {90, 60});
    number.Owner().Transform().SetAnchors({0, 1}, {0, 1});
    number.Owner().Transform().anchoredPosition = {250, -62};

    std::vector<Ref<LessonButton>> lessons;
    // The first centre is the card's inset of 24, a padding of 28 and half a button: 24 + 28 + 56
    // = 108.
    float x = 24 + 28 + ButtonSize / 2;
    for (int i = 1; i <= LessonsPerRow; ++i, x += ButtonStep)
        lessons.emplace_back(&RowButton(row, "Lesson" + std::to_string(i) + " Button", x, false, colors, palette));
    // After the loop x has already moved one step past the last lesson, to 738. The extra 12 sets
    // the exam a little apart from the lessons.
    LessonButton& exam = RowButton(row, "Exam Button", x + 12, true, colors, palette);
    mode.labelList = {&title, &number};
    // The list of lessons is moved into Level and must not be used after this. The order of the
    // vector is the order of the buttons from left to right.
    auto& level = row.AddComponent<Level>(std::move(lessons), Ref<LessonButton>(&exam));
    level.levelText = &number;
    row.SetActive(true);
    return row;
}

// Adds one step and gives its parts the names that tell them apart. Each `from` must be a child
// that AddStep has made, such as "Hole" or "Pointer", since the result of Find is used directly.
// Holes and pointers get no position here, only names and pointer types. The final step of a
// tutorial has to pass `last`.
void Step(Tutorial& tutorial, const char* name, std::string_view key, PointerType pointer, float cardY,
          std::initializer_list<std::pair<const char*, const char*>> renames,
          std::initializer_list<std::pair<const char*, PointerType>> extraPointers = {},
          std::initializer_list<const char*> extraHoles = {}, bool last = false) {
    TutorialStep& step =
        TutorialArt::AddStep(tutorial, {.name = name, .textKey = key, .pointer = pointer, .cardY = cardY, .last = last});
    for (const auto& [from, to] : renames) step.Owner().Find(from)->SetName(to);
    for (const auto& [pointerName, type] : extraPointers) TutorialArt::AddPointer(step, pointerName, type);
    for (const char* holeName : extraHoles) TutorialArt::AddHole(step, holeName);
}

// The first step renames the standard hole and pointer for lesson 1 and adds four more of each,
// for lessons 2 to 4 and the exam. "Membrane Hole Lesson1" occurs in both the first and the last
// step, so a part must be looked up within its step, not in the whole tutorial.
SceneObject& LessonExamTutorial(SceneObject& parent) {
    Tutorial& tutorial = TutorialArt::Create(parent, LevelMap::LessonExamTutorialName);
    Step(tutorial, "Step1", "TUTORIAL_LEVEL_MAP_LESSONS", PointerType::Down, -300,
         {{"Hole", "Membrane Hole Lesson1"}, {"Pointer", "Arrow Lesson1"}},
         {{"Arrow Lesson2", PointerType::Down}, {"Arrow Lesson3", PointerType::Down},
          {"Arrow Lesson4", PointerType::Down}, {"Arrow Exam", PointerType::Down}},
         {"Membrane Hole Lesson2", "Membrane Hole Lesson3", "Membrane Hole Lesson4", "Membrane Hole Exam"});
    Step(tutorial, "Step1.5", "TUTORIAL_LEVEL_MAP_ALPHABET", PointerType::Right, -300,
         {{"Hole", "Hole Alphabet"}, {"Pointer", "Arrow Alphabet"}});
    Step(tutorial, "Step2", "TUTORIAL_LEVEL_MAP_FIRST_LESSON", PointerType::Finger, -300,
         {{"Hole", "Membrane Hole Lesson1"}, {"Pointer", "Finger"}}, {}, {}, true);
    return tutorial.Owner();
}

// Serves both start popups. For an exam the names become "Membrane Hole Coin" and "Arrow Coin",
// for a lesson they end in "Energy". The first two steps use the same pair of names, once for the
// price and once for the top bar, so only the step tells them apart.
SceneObject& StartTutorial(SceneObject& parent, bool exam) {
    const char* what = exam ? "Coin" : "Energy";
    const std::string hole = std::string("Membrane Hole ") + what, arrow = std::string("Arrow ") + what;
    Tutorial& tutorial =
        TutorialArt::Create(parent, exam ? LevelMap::StartExamTutorialName : LevelMap::StartLessonTutorialName);
    Step(tutorial, "Step1", exam ? "TUTORIAL_START_EXAM_PRICE" : "TUTORIAL_START_LESSON_PRICE", PointerType::Left,
         -600, {{"Hole", hole.c_str()}, {"Pointer", arrow.c_str()}});
    Step(tutorial, "Step2", exam ? "TUTORIAL_TOP_BAR_COINS" : "TUTORIAL_TOP_BAR_ENERGY", PointerType::Up, -200,
         {{"Hole", hole.c_str()}, {"Pointer", arrow.c_str()}});
    Step(tutorial, "Step3", "TUTORIAL_START", PointerType::Finger, 500,
         {{"Hole", "Membrane Hole Start"}, {"Pointer", "Finger Start"}}, {}, {}, true);
    return tutorial.Owner();
}

SceneObject& BuildNotificationsTutorial(SceneObject& parent) {
    Tutorial& tutorial = TutorialArt::Create(parent, LevelMap::ManageNotificationsTutorialName);
    Step(tutorial, "Step1", "TUTORIAL_NOTIFICATIONS", PointerType::Right, -300,
         {{"Hole", "Hole Notifications"}, {"Pointer", "Arrow Notifications"}}, {}, {}, true);
    return tutorial.Owner();
}

// The title of the map: its skill.
const char* LevelMapTitleKey() {
    // Read while the scene is being built, so LevelMap::skill must be set before loading; a later
    // change does not alter the title. Learn and any value without a case of its own share the
    // default.
    switch (LevelMap::skill) {
    case SkillType::Listen: return "MENU_LISTEN";
    case SkillType::Write: return "MENU_WRITE";
    default: return "MENU_LEARN";
    }
}

// Builds the progress card under the top bar and wires it while inactive, so LevelProgress has its
// layer, text, fill and dictionary button when it wakes.
LevelProgress& Header(SceneObject& canvas, SceneObject& popupLayer, const FramePalette& palette) {
    SceneObject& header = SceneObject::Create(canvas, "LevelProgress");
    header.SetActive(false);
    header.Transform().SetAnchors({0, 1}, {1, 1});
    header.Transform().pivot = {0.5f, 1};
    // Shifting by half the toolbar centres the card in the space beside it. The left margin is
    // (toolbar + 48) / 2 - toolbar / 2 = 24, and the same 24 remains between the card and the
    // toolbar.
    header.Transform().anchoredPosition = {-MenuArt::ToolbarWidth / 2, -TopBarHeight};
    header.Transform().sizeDelta = {-MenuArt::ToolbarWidth - 48, HeaderHeight};
    PopupArt::RoundedImage(header, palette.card, PopupArt::CardRadius);
    auto& progress = header.AddComponent<LevelProgress>();
    progress.popupLayer = &popupLayer;
    Text& text = PopupArt::Label(header, "Text", {.size = 44, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                 {-60, 30}, {640, 70});
    // The parameters must exist before the header can set them.
    progress.skillProgressText = &text.Owner().AddComponent<Localize>(
        Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), "LEVEL_MAP_WORDS_LEARNT",
        std::vector<StringParameter>{{"words", "0"}, {"percent", "0"}});
    SceneObject& track = SceneObject::Create(header, "Track");
    track.Transform().anchoredPosition = {-60, -40};
    track.Transform().SetSize({640, 26});
    PopupArt::RoundedImage(track, palette.quiet, 13);
    SceneObject& fill = SceneObject::Create(track, "Fill");
    fill.Transform().Stretch();
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.sprite = UiSystem::Get().Shapes().RoundedRect(13);
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.color = palette.accent;
    fillImage.raycastTarget = false;
    // Despite the field's name this is a filled image, not a Slider: progress shows as the part of
    // the image that is filled from the side.
    progress.skillProgressSlider = &fillImage;
    SceneObject& dictionary = MenuArt::RoundButton(header, "Dictionary", "dictionary", 120);
    dictionary.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    dictionary.Transform().anchoredPosition = {-90, 0};
    progress.dictionaryButton = dictionary.GetComponent<ButtonAnimated>();
    header.SetActive(true);
    return progress;
}

} // namespace

// Public so that a screen other than the map can offer the same tour; see
// LevelMap::PrepareNotificationsTour, which takes such a template.
Template LevelMapScene::NotificationsTutorial() {
    return Template{"ManageNotificationsTutorial", BuildNotificationsTutorial};
}

// The popup layer comes first because the map, header, side menu and navigation all take a
// reference to it. The map object stays inactive until everything else but the scene loader is in
// place, so LevelMap starts with its fields complete.
void LevelMapScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    SceneObject& layerHolder = SceneObject::Create(canvas, "Layers"); // made first, raised last
    layerHolder.Transform().Stretch();
    SceneObject& popupLayer = PopupSettings::AddPopupLayer(layerHolder);
    SceneObject& pauseLayer = SceneObject::Create(layerHolder, "PauseLayer");
    pauseLayer.Transform().Stretch();

    SceneObject& mapObject = SceneObject::Create(canvas, "LevelMap");
    mapObject.SetActive(false);
    mapObject.Transform().Stretch();
    auto& map = mapObject.AddComponent<LevelMap>();
    map.popupLayer = &popupLayer;
    map.levelPrefab = Template{"Level", [](SceneObject& parent) -> SceneObject& { return BuildRow(parent); }};
    map.lessonExamTutorial = Template{"LessonExamTutorial", LessonExamTutorial};
    map.startLessonTutorial =
        Template{"StartLessonTutorial", [](SceneObject& parent) -> SceneObject& { return StartTutorial(parent, false); }};
    map.startExamTutorial =
        Template{"StartExamTutorial", [](SceneObject& parent) -> SceneObject& { return StartTutorial(parent, true); }};
    map.manageNotificationsTutorial = NotificationsTutorial();

    SceneObject& view = SceneObject::Create(mapObject, "ScrollView");
    view.Transform().Stretch();
    // The view ends 88 units left of the toolbar. The scroll bar takes the stretch from 12 to 76,
    // which leaves a gap of 12 on either side of it.
    view.Transform().SetOffsets({0, 0}, {-MenuArt::ToolbarWidth - ScrollBarWidth - 24, -MapTop});
    view.AddComponent<Image>().color = Color::Clear();
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    SceneObject& container = SceneObject::Create(view, "Container");
    container.Transform().SetAnchors({0, 1}, {1, 1});
    // Fixed at the top, so the container grows downwards when its height is raised and level 1
    // keeps its place. The height of one row is only a starting value.
    container.Transform().pivot = {0.5f, 1};
    container.Transform().sizeDelta = {0, RowHeight};
    scroll.content = &container;
    map.scrollRect = &scroll;
    map.container = &container;

    SceneObject& bar = SceneObject::Create(mapObject, "ScrollBar");
    bar.Transform().SetAnchors({1, 0}, {1, 1});
    bar.Transform().pivot = {1, 0.5f};
    bar.Transform().sizeDelta = {ScrollBarWidth, -MapTop - 40};
    // Together with the reduced height this puts the bar's upper end 30 below MapTop and its lower
    // end 10 above the bottom of the map.
    bar.Transform().anchoredPosition = {-MenuArt::ToolbarWidth - 12, -MapTop / 2 - 10};
    auto& barColors = bar.AddComponent<SkillTypeColorChanger>();
    barColors.skillTypeColorList = SkillColors();
    map.scrollBar = &barColors;
    SceneObject& track = SceneObject::Create(bar, "Track");
    track.Transform().Stretch();
    // The 90 at each end leaves room for the arrow buttons: they are 76 high and flush with the
    // ends, so 14 remain between arrow and track.
    track.Transform().SetOffsets({20, 90}, {-20, -90});
    PopupArt::RoundedImage(track, palette.quiet, 12);
    auto& slider = track.AddComponent<Slider>();
    slider.direction = Slider::Direction::TopToBottom;
    SceneObject& handleArea = SceneObject::Create(track, "HandleArea");
    handleArea.Transform().Stretch();
    SceneObject& handle = SceneObject::Create(handleArea, "Handle");
    handle.Transform().sizeDelta = {ScrollBarWidth - 8, ScrollBarWidth - 8};
    barColors.defaultColorImageList.emplace_back(&Disc(handle, palette.accent));
    slider.handleRect = &handle;
    map.scrollBarSlider = &slider;
    // Places a button on the bar's centre line, measured from the end that anchorY names: 1 is the
    // top, 0 the bottom. The offset of 38 is half the button's 76, with its sign pointing into the
    // bar.
    const auto arrow = [&](const char* name, const char* icon, float anchorY, float y) {
        SceneObject& made = MenuArt::RoundButton(bar, name, icon, ScrollBarWidth + 12);
        made.Transform().SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
        made.Transform().anchoredPosition = {0, y};
        return Ref<ButtonAnimated>(made.GetComponent<ButtonAnimated>());
    };
    map.scrollUpButton = arrow("Up", "up", 1, -38);
    map.scrollDownButton = arrow("Down", "down", 0, 38);

    SceneObject& bubble = SceneObject::Create(mapObject, "LevelBubble");
    bubble.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    bubble.Transform().anchoredPosition = {-MenuArt::ToolbarWidth - ScrollBarWidth - 150, -100};
    bubble.Transform().SetSize({220, 200});
    // The bubble shares the scroll bar's colour changer, so it takes the same skill colour as the
    // handle.
    barColors.defaultColorImageList.emplace_back(&PopupArt::RoundedImage(bubble, palette.accent, 44));
    map.levelNumber =
        &PopupArt::Label(bubble, "Number", {.size = 96, .color = palette.onAccent, .bold = true}, {0, 22}, {200, 110});
    Text& difficulty = PopupArt::LocalizedText(bubble, "Difficulty", "LEVEL_MAP_LEVEL_ELEMENTARY",
                                               {.size = 30, .color = palette.onAccent}, {0, -58}, {210, 50});
    map.scrollDifficultyText = difficulty.Owner().GetComponent<Localize>();
    map.levelNumberBubble = &bubble;
    // Starts hidden; LevelMap holds the reference through which it is shown and hidden. The
    // difficulty key above is likewise just a first value, replaceable through
    // scrollDifficultyText.
    bubble.SetActive(false);

    Header(canvas, popupLayer, palette);
    MenuTemplates::AddUserMenu(canvas).SetTitle(LevelMapTitleKey());
    AchievementSystem::AchievementTemplates::AddAchievementManager(canvas);
    MenuArt::AddSideMenu(canvas, popupLayer, &pauseLayer);
    MenuArt::AddDayNightMode(canvas);
    MenuArt::AddNavigation(canvas, popupLayer);
    // The menus and the map were added after the layers and would otherwise cover open popups.
    // Anything new that popups must cover belongs before this line.
    layerHolder.SetAsLastSibling();
    mapObject.SetActive(true);
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
