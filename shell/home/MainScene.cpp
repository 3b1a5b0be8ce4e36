/*
 * Builds the home screen in one pass: services on scene roots first, then a paper canvas with the
 * menu bar, the content, the popup layer and the menus. The helpers above Build create widgets and
 * write references to them straight into the fields of Main, which holds the behaviour; no tap is
 * handled here. The content object stays inactive until those fields and the tutorial templates
 * are filled, so Main wakes with its references in place. Child order on the canvas matters as
 * well, which is why the popup layer is moved late.
 */
#include "shell/home/MainScene.h"

#include "data/CacheContent.h"
#include "data/Profile.h"
#include "data/achievements/AchievementTemplates.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdTemplates.h"
#include "shell/audio/AudioManager.h"
#include "shell/screen/ScreenOrientationManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/home/Main.h"
#include "shell/localization/Localize.h"
#include "shell/levelmap/LevelMapScene.h"
#include "shell/menus/DayNightMode.h"
#include "shell/menus/MenuArt.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

struct SkillCard {
    const char* name;
    const char* key;
    Color color;
};
// The order is also the index order of Main's skillButtons, quickButtons, levelLabels and
// levelBars, so reordering the entries changes which skill each index there means.
constexpr SkillCard Cards[3] = {{"Learn", "DICT_SKILL_LEARN", Color::Rgba(59, 175, 227)},
                                {"Listen", "DICT_SKILL_LISTEN", Color::Rgba(76, 187, 120)},
                                {"Write", "DICT_SKILL_WRITE", Color::Rgba(245, 156, 60)}};
using PointerType = TutorialPointer::PointerAnimationType;

constexpr Vector2 CardSize{284, 420};
constexpr float CardGap = 24;
// 3 x 284 + 2 x 24 = 900, also the width of the rank card, so its sides line up with the outer
// skill cards.
constexpr float ContentWidth = 3 * CardSize.x + 2 * CardGap;

// Ties the label's text field to a localization key and returns the Localize, not the Text,
// because Main's fields hold that component. The parameters are starting values for the named
// placeholders.
Localize& Bound(Text& label, const char* key, std::vector<StringParameter> parameters = {}) {
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                                std::move(parameters));
}

SceneObject& RankCard(SceneObject& canvas, Main& main, const FramePalette& palette) {
    SceneObject& card = PopupArt::Card(canvas, {ContentWidth, 700}, {0, 380}, palette);
    card.SetName("RankCard");
    // The loop runs over pointers to Main's two fields; comparing the address picks the object
    // name. Both labels get the same place and size, so that one can take over from the other in a
    // slide.
    for (Ref<Text>* image : {&main.avatarImage, &main.tmpAvatarImage}) {
        Text& avatar = PopupArt::Label(card, image == &main.avatarImage ? "Avatar" : "AvatarIncoming", {.size = 250},
                                       {0, 120}, {360, 320});
        avatar.wrap = false;
        *image = &avatar;
    }
    // The incoming figure starts hidden; shown now, it would lie exactly over the current one.
    main.tmpAvatarImage->Owner().SetActive(false);
    main.avatarStatus = &Bound(PopupArt::Label(card, "Status", {.size = 44, .color = palette.mutedInk}, {0, -95},
                                               {840, 70}),
                               "MAIN_YOUR_LEVEL");
    main.avatarName = &Bound(PopupArt::Label(card, "Name", {.size = 64, .color = palette.ink, .bold = true},
                                             {0, -170}, {840, 90}),
                             "MAIN_LEVEL_INFANT");
    // Shares its place with the unlocked line below, so the two are readable only when one of them
    // is hidden.
    main.levelLocked = &Bound(PopupArt::Label(card, "Locked", {.size = 42, .color = palette.accent}, {0, -260},
                                              {840, 80}),
                              "MAIN_LEVEL_LOCKED", {{"words", "0"}, {"level", "1"}});
    main.levelUnlocked = &Bound(PopupArt::Label(card, "Unlocked", {.size = 42, .color = palette.mutedInk},
                                                {0, -260}, {840, 80}),
                                "MAIN_LEVEL_UNLOCKED", {{"words", "0"}});
    main.previousButton = &PopupArt::PillButton(card, "Previous", "", {-350, 120}, 140, palette.quiet, palette.ink);
    main.previousButton->labelText->text = "\u25C0";
    main.nextButton = &PopupArt::PillButton(card, "Next", "", {350, 120}, 140, palette.quiet, palette.ink);
    main.nextButton->labelText->text = "\u25B6";
    return card;
}

void SkillCards(SceneObject& canvas, Main& main) {
    for (int i = 0; i < 3; ++i) {
        const SkillCard& skill = Cards[i];
        // Centres the row on the middle card: with a pitch of 284 + 24 = 308 the cards sit at
        // -308, 0 and 308, and their outer edges at -450 and 450.
        const float x = (i - 1) * (CardSize.x + CardGap);
        SceneObject& card = SceneObject::Create(canvas, std::string(skill.name) + "Card");
        card.Transform().anchoredPosition = {x, -230};
        card.Transform().SetSize(CardSize);
        PopupArt::RoundedImage(card, skill.color, PopupArt::CardRadius);
        auto& quick = card.AddComponent<ButtonAnimated>();
        quick.defaultImageColor = skill.color;
        main.quickButtons[i] = &quick;
        PopupArt::LocalizedText(card, "Skill", skill.key, {.size = 44, .color = Color::White(), .bold = true},
                                {0, 150}, {CardSize.x - 20, 70});
        Text& level = PopupArt::Label(card, "Level", {.size = 120, .color = Color::White(), .bold = true}, {0, 30},
                                      {CardSize.x - 20, 150});
        level.text = "0";
        main.levelLabels[i] = &level;

        SceneObject& track = SceneObject::Create(card, "Bar");
        track.Transform().anchoredPosition = {0, -80};
        track.Transform().SetSize({250, 26});
        PopupArt::RoundedImage(track, Color::Rgba(255, 255, 255, 90), 13);
        SceneObject& fill = SceneObject::Create(track, "Fill");
        fill.Transform().Stretch();
        Image& bar = PopupArt::RoundedImage(fill, Color::White(), 13);
        // The fill covers the whole track and fillAmount cuts it from the left: 0 shows an empty
        // bar, 0.5 would show 125 of the 250 units.
        bar.type = Image::Type::Filled;
        bar.fillMethod = Image::FillMethod::Horizontal;
        bar.fillOrigin = Image::Left;
        bar.fillAmount = 0;
        main.levelBars[i] = &bar;

        main.skillButtons[i] = &PopupArt::PillButton(card, "Open", skill.key, {0, -160}, CardSize.x - 40,
                                                     Color::White(), skill.color);
    }
}

ButtonAnimated& IconButton(SceneObject& canvas, const char* name, const char* icon, Vector2 position,
                           const FramePalette& palette) {
    ButtonAnimated& button = PopupArt::PillButton(canvas, name, "", position, 164, palette.card, palette.ink);
    button.labelText->text = icon;
    return button;
}

// Adds a step and renames its hole and pointer from the shared default names to names of their
// own, by which a step's parts can be found and aimed. Both children must exist, as the result of
// Find is used unchecked, and after the renaming the default names no longer match.
void Step(Tutorial& tutorial, const char* name, std::string_view key, PointerType pointer, float cardY,
          const char* hole, const char* arrow, bool last = false) {
    TutorialStep& step =
        TutorialArt::AddStep(tutorial, {.name = name, .textKey = key, .pointer = pointer, .cardY = cardY, .last = last});
    step.Owner().Find(TutorialArt::HoleName)->SetName(hole);
    step.Owner().Find(TutorialArt::PointerName)->SetName(arrow);
}

// The home tour: the tutorial button, the rank, the skills, the other
// screens, and at last the Learn map, which the tour opens.
SceneObject& BasicTutorial(SceneObject& parent) {
    Tutorial& tutorial = TutorialArt::Create(parent, Main::BasicTutorialName);
    Step(tutorial, "Step0", "TUTORIAL_HOME_REPLAY", PointerType::Right, -300, "Hole Tutorial", "Arrow Right");
    Step(tutorial, "Step1", "TUTORIAL_HOME_RANK", PointerType::Up, -450, "Hole Rank", "Arrow Rank");
    Step(tutorial, "Step2", "TUTORIAL_HOME_SKILLS", PointerType::Down, 500, "Hole Skills", "Arrow Skills");
    Step(tutorial, "Step3", "TUTORIAL_HOME_MORE", PointerType::Down, 100, "Hole More", "Arrow More");
    Step(tutorial, "Step4", "TUTORIAL_HOME_LEARN", PointerType::Finger, 500, "Membrane Hole", "Finger", true);
    return tutorial.Owner();
}

} // namespace

void MainScene::Build(Scene& scene) {
    // The services get roots of their own outside the canvas and are added before any widget, so
    // they exist when Main wakes.
    SceneObject::CreateRoot(scene, "AudioManager").AddComponent<AudioManager>();
    SceneObject::CreateRoot(scene, "ScreenOrientationManager").AddComponent<ScreenOrientationManager>();
    SceneObject::CreateRoot(scene, "CacheContent").AddComponent<CacheContent>();
    AdSystem::AdTemplates::AddAdManager(scene);

    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    MenuTemplates::AddUserMenu(canvas).SetTitle("MAIN_TITLE_JA");

    // Left of the side toolbar.
    SceneObject& home = SceneObject::Create(canvas, "Main");
    home.SetActive(false); // wired before it wakes
    home.Transform().Stretch();
    home.Transform().SetOffsets({0, 0}, {-MenuArt::ToolbarWidth, 0});
    Main& main = home.AddComponent<Main>();
    SceneObject& rank = RankCard(home, main, palette);
    SkillCards(home, main);
    // Puts the five buttons at -372, -186, 0, 186 and 372; at a width of 164 neighbours are 22
    // apart.
    constexpr float Step = 186;
    main.quickAlphabetButton = &IconButton(home, "Alphabet", "\u3042", {-2 * Step, -620}, palette);
    main.trueFalseButton = &IconButton(home, "TrueFalse", "\u2705\u274C", {-Step, -620}, palette);
    main.achievementsButton = &IconButton(home, "Achievements", "\U0001F3C6", {0, -620}, palette);
    main.settingsButton = &IconButton(home, "Settings", "\u2699\uFE0F", {Step, -620}, palette);
    main.exitButton = &IconButton(home, "Exit", "\U0001F6AA", {2 * Step, -620}, palette);

    SceneObject& layer = PopupSettings::AddPopupLayer(canvas);
    main.popupLayer = &layer;
    main.hintPopup = FrameTemplates::HintPopup();
    // Main receives a name and a builder function, not finished objects, so the tour is built when
    // a copy of it is needed.
    main.basicTutorial = Template{"BasicTutorial", BasicTutorial};
    main.manageNotificationsTutorial = LevelMapScene::NotificationsTutorial();
    AchievementSystem::AchievementTemplates::AddAchievementManager(canvas);
    MenuArt::AddSideMenu(canvas, layer, nullptr);
    DayNightMode& mode = MenuArt::AddDayNightMode(canvas);
    mode.imageList.emplace_back(rank.GetComponent<Image>());
    for (const char* label : {"Name"})
        mode.labelList.emplace_back(rank.Find(label)->GetComponent<Text>());
    MenuArt::AddNavigation(canvas, layer);
    // The layer had to exist before the menus that take it as an argument, so it is moved to the
    // end of the child order now, to lie above them. The scene loader is added after this move and
    // so comes above the popups.
    layer.SetAsLastSibling();
    FrameTemplates::AddSceneLoader(canvas);
    home.SetActive(true);
}

} // namespace tg
