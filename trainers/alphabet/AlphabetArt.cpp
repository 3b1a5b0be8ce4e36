/*
 * Builds the kana trainer's scene and its popups in code, wiring each part into the component that
 * drives it. BuildScene puts the whole screen together while it is inactive and switches it on at
 * the end, so that the manager, cards and tiles wake with their references set. The popups and the
 * lesson row are returned as templates, a name with a builder function, and are made only when a
 * template is used. The result popup carries the lesson popup's template, which in turn carries
 * the row's.
 */
#include "trainers/alphabet/AlphabetArt.h"

#include "lessons/LessonArt.h"
#include "lessons/Progress.h"
#include "lessons/StartArt.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/localization/Localize.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"
#include "shell/widgets/DropDownMenu.h"
#include "shell/widgets/SkillTypeColorChanger.h"
#include "shell/widgets/Timer.h"
#include "trainers/alphabet/AlphabetAnswerButton.h"
#include "trainers/alphabet/AlphabetAnswerList.h"
#include "trainers/alphabet/AlphabetCompletePopup.h"
#include "trainers/alphabet/AlphabetLessonButton.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"
#include "trainers/alphabet/AlphabetManager.h"
#include "trainers/alphabet/AlphabetQuestion.h"
#include "trainers/alphabet/AlphabetSymbols.h"
#include "trainers/dictionary/DictionaryArt.h"

#include <string>

namespace tg {
namespace {

using SkillType = Profile::SkillType;

constexpr Color DayRight = Color::Rgba(46, 175, 92), NightRight = Color::Rgba(38, 140, 76);
constexpr Color DayWrong = Color::Rgba(222, 68, 55), NightWrong = Color::Rgba(176, 56, 48);
constexpr Color Gold = Color::Rgba(246, 186, 44);
constexpr Vector2 CardSize{840, 660};
// Three tiles and two gaps take 3 * 300 + 2 * 30 = 960 of the 1080 wide row; a wider tile or gap
// must still fit there.
constexpr Vector2 TileSize{300, 220};
constexpr float TileGap = 30;
constexpr float MarkerSize = 34;

ShapeSprites& Shapes() { return UiSystem::Get().Shapes(); }

Color SkillColor(SkillType skill) { return DictionaryArt::ColorsOf(skill).normal; }

// Stacks three discs to make a ring: a quiet one at the back, the coloured one that the Timer gets
// as its progress image, and a card-coloured one that hides the middle. The seconds come last, so
// that they lie on top. The discs must be made in this order, as later ones cover earlier ones.
Timer& Countdown(SceneObject& parent, Vector2 position, const FramePalette& palette, Color fill) {
    constexpr float Size = 120;
    SceneObject& ring = PopupArt::Box(parent, "Timer", position, {Size, Size});
    PopupArt::Fill(ring, Shapes().Circle(), palette.quiet, false);
    Image& progress = PopupArt::Fill(PopupArt::Box(ring, "Fill", {0, 0}, {Size, Size}), Shapes().Circle(), fill, false);
    // A radial fill that begins at the top lets the disc show a fraction of the time, like a
    // clock.
    progress.type = Image::Type::Filled;
    progress.fillOrigin = Image::RadialTop;
    // The cover is 98 wide over discs of 120, which leaves a rim of 11 all round.
    PopupArt::Fill(PopupArt::Box(ring, "Face", {0, 0}, {Size - 22, Size - 22}), Shapes().Circle(), palette.card, false);
    Timer& timer = ring.AddComponent<Timer>();
    timer.progressImage = &progress;
    timer.progressText =
        &PopupArt::Label(ring, "Seconds", {.size = 46, .color = palette.ink, .bold = true}, {0, 0}, {Size, Size});
    return timer;
}

// The card of one skill: Learn reads the kana and an example word, Listen
// hears the letter from its big play button.
AlphabetQuestion& BuildCard(SceneObject& screen, const char* name, bool listen, const FramePalette& palette,
                            Color skill) {
    // The area spans the screen, so that the card slides in and out of view.
    SceneObject& area = PopupArt::Box(screen, name, {0, 250}, {1080, 720});
    // At 840 in an area of 1080 the card keeps 120 free on each side.
    SceneObject& card = PopupArt::Box(area, "Question", {0, 0}, CardSize);
    // The shadow is 12 larger and sits 10 lower, so it shows 6 at the sides and 16 below, and at
    // the top it stays behind the face. Its radius grows by the same 6 as its sides, which keeps
    // the corners parallel.
    PopupArt::Fill(PopupArt::Box(card, "Shadow", {0, -10}, CardSize + Vector2{12, 12}), Shapes().RoundedRect(PopupArt::CardRadius + 6),
                   palette.shadow, true);
    PopupArt::Fill(PopupArt::Box(card, "Face", {0, 0}, CardSize), Shapes().RoundedRect(PopupArt::CardRadius), palette.card, true);
    // The edge comes after the face, which would otherwise cover it.
    PopupArt::Fill(PopupArt::Box(card, "Edge", {0, 0}, CardSize), Shapes().Frame(PopupArt::CardRadius, 6), skill.WithAlpha(0.5f), true);
    // The fields below are filled after the component is added. That works because the caller
    // keeps the screen inactive until the end; on an active screen the question could wake before
    // its parts are known.
    auto& question = card.AddComponent<AlphabetQuestion>();
    // A Listen card gets no label or example and a Learn card no play button, so code that handles
    // both kinds must check these references before using them.
    if (listen) {
        ButtonAnimated& play = DictionaryArt::RoundButton(card, "Play", {0, 10}, 320, skill, Color::White(), "🔊");
        question.playButton = &play;
    } else {
        Text& kana = PopupArt::Label(card, "Kana", {.size = 300, .color = palette.ink, .bold = true}, {0, 60}, {700, 400});
        // A long reading stays on one line instead of breaking and pushing out of its box.
        kana.wrap = false;
        question.label = &kana;
        Text& example = PopupArt::Label(card, "Example", {.size = 66, .color = palette.mutedInk}, {0, -230}, {760, 110});
        example.wrap = false;
        question.example = &example;
    }
    // The centre lands at (330, 240), which puts the ring of 120 exactly 30 from the card's right
    // and top edges.
    question.timer = &Countdown(card, {CardSize.x / 2 - 90, CardSize.y / 2 - 90}, palette, skill);
    return question;
}

// Makes one centred line of text on a tile's face, at height y from the tile's middle. The width
// of 276 leaves 12 free at either side, and wrapping is off so that a name is not split over two
// lines.
Text& FaceLabel(SceneObject& face, const char* name, float size, Color ink, float y, float height) {
    Text& label = PopupArt::Label(face, name, {.size = size, .color = ink, .bold = true}, {0, y}, {TileSize.x - 24, height});
    label.wrap = false;
    return label;
}

// Builds one tile with all its faces laid over each other and hands them to the
// AlphabetAnswerButton, which picks the one to show. The slot number goes only into the object's
// name; the tile's place comes from the row that holds it and from the order in which the caller
// lists it.
AlphabetAnswerButton& BuildTile(SceneObject& row, int slot, bool listen, const FramePalette& palette, Color skill,
                                bool night) {
    SceneObject& object = PopupArt::Box(row, ("Tile" + std::to_string(slot)).c_str(), {0, 0}, TileSize);
    object.AddComponent<CanvasGroup>();
    // The frame sits on the tile's own object, behind the faces, and starts white because its
    // colour is set later from the pairs stored below.
    Image& frame = PopupArt::Fill(object, Shapes().RoundedRect(36), Color::White(), true);
    // The frame is the surface that takes the tap, and it covers the full tile, so a tap beside
    // the text counts too.
    frame.raycastTarget = true;
    // The faces colour the frame themselves: the button keeps its hands off it.
    object.AddComponent<ButtonAnimated>();
    auto& tile = object.AddComponent<AlphabetAnswerButton>();
    tile.skill = listen ? AlphabetAnswerButton::AnswerButtonSkill::Listen : AlphabetAnswerButton::AnswerButtonSkill::Learn;
    // Both the day and the night colour are stored, since the tile's faces are shown with a pair
    // of colours and not with the palette at hand here.
    tile.dNormalFrameColor = FramePalette::Day().card;
    tile.nNormalFrameColor = FramePalette::Night().card;
    tile.dCorrectFrameColor = DayRight;
    tile.nCorrectFrameColor = NightRight;
    tile.dWrongFrameColor = DayWrong;
    tile.nWrongFrameColor = NightWrong;
    // The edge is a little stronger at night, 0.6 against 0.4.
    PopupArt::Fill(PopupArt::Box(object, "Edge", {0, 0}, TileSize), Shapes().Frame(36, 4), skill.WithAlpha(night ? 0.6f : 0.4f), true);
    // The challenge and the correct face share this size, so the text does not jump when a right
    // tap changes the face.
    const float shown = listen ? 120 : 84;
    // A face is an empty object stretched over the tile. All three fill the same space, so their
    // texts would overlap if more than one were active.
    const auto face = [&](const char* name) -> SceneObject& {
        SceneObject& made = SceneObject::Create(object, name);
        made.Transform().Stretch();
        return made;
    };
    SceneObject& challenge = face("Challenge");
    tile.challenge = &challenge;
    tile.challengeLabel = &FaceLabel(challenge, "Label", shown, palette.ink, 0, TileSize.y);
    SceneObject& correct = face("Correct");
    tile.correctAnswer = &correct;
    tile.correctAnswerLabel = &FaceLabel(correct, "Label", shown, Color::White(), 0, TileSize.y);
    // A wrong tap shows what the tile was: its kana over its reading.
    SceneObject& wrong = face("Wrong");
    tile.wrongAnswer = &wrong;
    // The kana's box runs from 91 down to -39 and the reading's from -38 down to -102: they meet
    // in the middle, and both stay inside the tile, which ends at 110 and -110.
    tile.wrongAnswerCourseLabel = &FaceLabel(wrong, "Course", 92, Color::White(), 26, 130);
    tile.wrongAnswerNativeLabel = &FaceLabel(wrong, "Native", 44, Color::White(), -70, 64);
    return tile;
}

// Slots 0 to 2 in the upper row, 3 to 5 in the lower; each row centres the
// tiles it shows, so four answers stand two by two.
AlphabetAnswerList& BuildTiles(SceneObject& screen, const char* name, bool listen, const FramePalette& palette,
                               Color skill, bool night) {
    // The area is 470 high, two rows and one gap, and reaches from -220 down to -690. That keeps
    // it below the question card, which ends at -80, and above the help button at -820.
    SceneObject& area = PopupArt::Box(screen, name, {0, -455}, {1080, 2 * TileSize.y + TileGap});
    auto& list = area.AddComponent<AlphabetAnswerList>();
    for (int r = 0; r < 2; ++r) {
        // The row centres come out at 125 and -125; 250 apart with tiles 220 high leaves the same
        // gap of 30 as between neighbours.
        const float y = (r == 0 ? 1 : -1) * (TileSize.y + TileGap) / 2;
        SceneObject& row = PopupArt::Box(area, r == 0 ? "Upper" : "Lower", {0, y}, {1080, TileSize.y});
        auto& layout = row.AddComponent<HorizontalLayoutGroup>();
        layout.spacing = TileGap;
        layout.childAlignment = Alignment::MiddleCenter;
        // With size control off, the tiles keep their own 300 by 220.
        layout.childControlWidth = layout.childControlHeight = false;
        // With expansion off, the tiles stand together at the fixed gap instead of spreading over
        // the row. Two tiles then take 630 and are centred as a block.
        layout.childForceExpandWidth = layout.childForceExpandHeight = false;
        // The push order must match the slot numbers 0 to 5, because AlphabetAnswerList uses a
        // slot directly as an index into this list. Filling the lower row first would break its
        // choice of slots for four answers.
        for (int i = 0; i < 3; ++i) list.answerButtonList.push_back(&BuildTile(row, r * 3 + i, listen, palette, skill, night));
    }
    return list;
}

// Three stars that fill gold. The slider finds its stars when it wakes, so it
// is woken after they are made.
DotSlider& Stars(SceneObject& parent, const char* name, Vector2 position, float size, const FramePalette& palette) {
    // The stars stand 1.1 sizes apart. At size 150 their centres are -165, 0 and 165, so the outer
    // edges reach 240 to either side, just inside the box of 495.
    SceneObject& dots = PopupArt::Box(parent, name, position, {size * 3.3f, size});
    dots.SetActive(false);
    const Sprite star = AlphabetSymbols::Star();
    // The tint is part of the sprite, so the images stay white and the slider can turn a star from
    // empty to gold by swapping the sprite alone.
    const Sprite empty = LessonArt::Tinted(star, palette.quiet);
    for (int i = 0; i < 3; ++i)
        PopupArt::Fill(PopupArt::Box(dots, ("Star" + std::to_string(i)).c_str(),
                                     {(static_cast<float>(i) - 1) * size * 1.1f, 0}, {size, size}),
                       empty, Color::White(), false)
            .preserveAspect = true;
    auto& slider = dots.AddComponent<DotSlider>();
    slider.fullSprite = LessonArt::Tinted(star, Gold);
    slider.emptySprite = empty;
    dots.SetActive(true);
    return slider;
}

} // namespace

// Reads the skill, the palette and the night mode once, at the start, so AlphabetManager::skill
// must be set before the scene is built. The canvas is filled from back to front: the screen, the
// menu bar, the popup layer and the scene loader.
void AlphabetArt::BuildScene(Scene& scene) {
    AlphabetSymbols::RegisterInline();
    const FramePalette& palette = FramePalette::Get();
    const bool night = Profile::instance().isNightMode;
    const SkillType skill = AlphabetManager::skill;
    // This colour goes to the parts that both skills share: the progress strip, the help button
    // and the bar. The cards and tiles take the colour of their own skill in the loop below.
    const Color tint = SkillColor(skill);
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    SceneObject& screen = SceneObject::Create(canvas, "Alphabet");
    screen.Transform().Stretch();
    screen.SetActive(false); // its components wake once all is wired
    auto& manager = screen.AddComponent<AlphabetManager>();
    manager.progressController =
        &LessonArt::ProgressStrip(PopupArt::Box(screen, "Progress", {0, 690}, {980, 110}), palette, tint, MarkerSize);
    // Both skills get a card and a tile list, whichever one is being practised. The two cards
    // share one place and so do the two lists, so only one pair can be on view at a time.
    for (const bool listen : {false, true}) {
        const Color color = SkillColor(listen ? SkillType::Listen : SkillType::Learn);
        AlphabetQuestion& card = BuildCard(screen, listen ? "ListenCard" : "LearnCard", listen, palette, color);
        AlphabetAnswerList& tiles = BuildTiles(screen, listen ? "ListenTiles" : "LearnTiles", listen, palette, color, night);
        (listen ? manager.listenQuestion : manager.learnQuestion) = &card;
        (listen ? manager.listenAnswerList : manager.learnAnswerList) = &tiles;
    }
    manager.helpButton = &PopupArt::PillButton(screen, "Help", "LESSONS_HELP", {0, -820}, 420, tint, Color::White());
    manager.wrongAnswerAudioClip = AudioManager::LoadClip("Sound/answer_wrong");
    // Only the templates are stored here; no popup object exists until one is made from them.
    manager.completePopupTemplate = CompletePopup();
    manager.hintPopupTemplate = FrameTemplates::HintPopup();

    UserMenu& bar = MenuTemplates::AddUserMenu(canvas);
    // The strip is looked up by name. If the bar has no such child, or the child has no image, the
    // bar just keeps its own colour.
    if (SceneObject* strip = bar.Owner().Find("Strip"))
        if (Image* image = strip->GetComponent<Image>()) image->color = tint;
    // Added after the screen and the bar, so that popups appear in front of both.
    SceneObject& layer = PopupSettings::AddPopupLayer(canvas);
    manager.popupLayer = &layer;
    FrameTemplates::AddSceneLoader(canvas);
    screen.SetActive(true);
}

// The builder reads the palette when the popup is made, not when this method is called, so the
// popup follows the mode of that moment. It captures nothing and can be kept and used for as long
// as the template lives.
Template AlphabetArt::CompletePopup() {
    return {"AlphabetCompletePopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(layer, "AlphabetCompletePopup");
                auto& popup = root.AddComponent<AlphabetCompletePopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {900, 1120}, {0, 0}, palette);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                PopupArt::LocalizedText(card, "Title", "POPUP_ALPHABET_COMPLETE_TITLE",
                                        {.size = 68, .color = palette.ink, .bold = true}, {0, 440}, {760, 110});
                popup.grade = &Stars(card, "Grade", {0, 280}, 150, palette);
                popup.timeScoreLabel = &StartArt::ScoreLine(card, "Time", "POPUP_LESSON_COMPLETE_TIME", 120, palette);
                Text& tip = PopupArt::LocalizedText(card, "Tip", "LOADING_TIP_1", {.size = 38, .color = palette.mutedInk},
                                                    {0, -90}, {780, 260});
                // The key given above is only a first text: the popup's Show connects this
                // Localize to the profile's last hint.
                popup.tipMessageLabel = tip.Owner().GetComponent<Localize>();
                // AlphabetCompletePopup connects the three buttons in its Awake, so their fields
                // must be filled before it wakes. Centres 280 apart with a width of 250 leave gaps
                // of 30, and the row takes 810 of the card's 900.
                popup.homeButton = &PopupArt::PillButton(card, "Home", "POPUP_LESSON_COMPLETE_HOME", {-280, -420}, 250,
                                                         palette.quiet, palette.ink);
                popup.lessonsButton = &PopupArt::PillButton(card, "Lessons", "DICT_FILTER_LESSONS", {0, -420}, 250,
                                                            palette.quiet, palette.ink);
                popup.repeatButton = &PopupArt::PillButton(card, "Repeat", "POPUP_LESSON_COMPLETE_REPEAT", {280, -420},
                                                           250, palette.accent, palette.onAccent);
                // Nested so that the result popup can open the lesson list by itself, without the
                // manager.
                popup.alphabetLessonPopup = LessonPopup();
                return root;
            }};
}

// One row of the lesson list: the title and its kana at the left, and at the right either the
// progress or the lock.
Template AlphabetArt::LessonRow() {
    return {"AlphabetLessonButton", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                constexpr float Height = 170;
                SceneObject& row = DictionaryArt::Row(parent, "AlphabetLessonButton", Height, palette);
                auto& button = row.AddComponent<AlphabetLessonButton>();
                button.startButton = &DictionaryArt::RowButton(row, palette);
                // The row's left edge plus a margin of 40. A label centred at left + 250 with a
                // width of 500 therefore starts exactly here, which lines up the title and the
                // kana.
                const float left = -DictionaryArt::ListWidth / 2 + 40;
                button.titleLabel = &DictionaryArt::RowLabel(row, "Title", {.size = 46, .color = palette.ink, .bold = true},
                                                             {left + 250, 36}, {500, 64});
                // The kana of the lesson, shown with the alphabet markup.
                Text& kana = PopupArt::Label(row, "Kana", {.size = 44, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                                             {left + 250, -34}, {500, 64});
                kana.wrap = false;
                button.descriptionLabelTMP = &kana;
                // This box and the lock's below have the same place and size, so a row can show
                // one or the other without moving anything.
                SceneObject& progress = PopupArt::Box(row, "Progress", {270, 0}, {320, Height});
                button.progress = &progress;
                button.progressImage = &DictionaryArt::ProgressBar(progress, {-40, -40}, 220, 20, DictionaryArt::Success(), palette);
                Text& percent = PopupArt::Label(progress, "Percent", {.size = 36, .color = palette.mutedInk, .bold = true},
                                                {110, -40}, {100, 50});
                percent.wrap = false;
                button.progressLabel = &percent;
                // The stars hang on the row itself and not on the progress box, so hiding that box
                // does not hide them.
                button.progressStars = &Stars(row, "Stars", {230, 30}, 56, palette);
                SceneObject& lock = PopupArt::Box(row, "Lock", {270, 0}, {320, Height});
                button.lockProgress = &lock;
                Text& padlock = PopupArt::Label(lock, "Padlock", {.size = 56, .color = palette.mutedInk}, {0, 30}, {80, 80});
                padlock.text = "🔒";
                button.lockProgressImage = &DictionaryArt::ProgressBar(lock, {0, -40}, 260, 20, palette.mutedInk, palette);
                return row;
            }};
}

// The lesson popup is a card with a coloured header and two panels in one place, the lesson list
// and the instructions. The skill menu sits in the header but also gets an overlay that covers the
// whole popup.
Template AlphabetArt::LessonPopup() {
    return {"AlphabetLessonPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(layer, "AlphabetLessonPopup");
                auto& popup = root.AddComponent<AlphabetLessonPopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, {1000, 1640}, {0, -40}, palette);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                auto& colors = card.AddComponent<SkillTypeColorChanger>();
                // The changer gets a normal and a darker colour for each skill, Write included,
                // although the menu below offers only Learn and Listen.
                for (const SkillType skill : {SkillType::Learn, SkillType::Listen, SkillType::Write}) {
                    const DictionaryArt::SkillColors pair = DictionaryArt::ColorsOf(skill);
                    colors.skillTypeColorList.push_back({skill, pair.normal, pair.darker});
                }
                SceneObject& header = PopupArt::Box(card, "Header", {0, 740}, {1000, 160});
                // The header starts in the Learn colour and is listed with the changer, so it can
                // take on the colour of another skill.
                colors.defaultColorImageList.push_back(&PopupArt::RoundedImage(header, SkillColor(SkillType::Learn), 48));
                popup.colorChanger = &colors;
                // The title spans -430 to 190 and the skill menu starts at 195, so widening either
                // one makes them collide.
                popup.skillTitle = &DictionaryArt::ParameterLabel(header, "Title", "POPUP_ALPHABET_TITLE", "skill",
                                                                  {.size = 58, .color = Color::White(), .bold = true},
                                                                  {-120, 0}, {620, 120});

                SceneObject& listPanel = PopupArt::Box(card, "LessonList", {0, -60}, {1000, 1400});
                popup.lessonListPanel = &listPanel;
                // The list reaches from 620 down to -500, which leaves the bottom of the panel to
                // the two buttons at -600.
                ScrollRect& list = DictionaryArt::VerticalList(listPanel, "Lessons", {0, 60}, {DictionaryArt::ListWidth, 1120});
                // Rows belong in the scrolled content, not in the ScrollRect's own object, or they
                // would not move with it.
                popup.lessonListContainer = list.content;
                popup.rowTemplate = LessonRow();
                // Practice spans -420 to 20 and Instruction 60 to 460, a gap of 40 between them.
                ButtonAnimated& practice = PopupArt::PillButton(listPanel, "Practice", "POPUP_ALPHABET_PRACTICE_TITLE",
                                                                {-200, -600}, 440, palette.accent, palette.onAccent);
                popup.practiceButton = &practice;
                popup.instructionButton = &PopupArt::PillButton(listPanel, "Instruction", "POPUP_ALPHABET_INSTRUCTION",
                                                                {260, -600}, 400, palette.quiet, palette.ink);
                // Makes a red dot placed from the centre of the object it marks. As a child it
                // moves and hides together with that object.
                const auto dot = [&](SceneObject& on, const char* name, Vector2 at) -> SceneObject& {
                    SceneObject& marker = PopupArt::Box(on, name, at, {40, 40});
                    PopupArt::Fill(marker, Shapes().Circle(), DayWrong, false);
                    return marker;
                };
                popup.practiceNotification = &dot(practice.Owner(), "Notification", {200, 50});

                SceneObject& instructions = PopupArt::Box(card, "Instructions", {0, -60}, {1000, 1400});
                popup.instructionPanel = &instructions;
                PopupArt::LocalizedText(instructions, "Text", "POPUP_ALPHABET_INSTRUCTION_TEXT",
                                        {.size = 46, .color = palette.ink, .alignment = Alignment::UpperLeft}, {0, 80},
                                        {860, 1100});
                // The popup opens on the lesson list; both panels fill the same box and would
                // otherwise be drawn over each other.
                instructions.SetActive(false);

                // Learn and Listen: the alphabet keeps no Write stores.
                SceneObject& overlay = PopupArt::Box(root, "Overlay", {0, 0}, {0, 0});
                overlay.Transform().Stretch();
                DropDownMenu& skills = DictionaryArt::DropDown(header, overlay, "Skill", {330, 0}, 270,
                                                               {{"Learn", "POPUP_SKILL_LEARN"}, {"Listen", "POPUP_SKILL_LISTEN"}},
                                                               palette);
                popup.skillDropDownMenu = &skills;
                popup.skillButtonNotification = &dot(skills.Owner(), "Notification", {120, 50});
                // Each menu entry gets its own dot, matched by the entry's value and not by its
                // position. Whatever is not "Learn" counts as Listen, so a third entry would
                // overwrite listenNotification and needs a case of its own.
                for (const auto& item : skills.menuItemList) {
                    SceneObject& marker = dot(item.toggle->Owner(), "Notification", {60, 0});
                    (item.value == "Learn" ? popup.learnNotification : popup.listenNotification) = &marker;
                }
                // As the last child of the root the overlay is drawn over the card, so the panels
                // cannot cover what the menu opens there.
                overlay.SetAsLastSibling();
                return root;
            }};
}

} // namespace tg
