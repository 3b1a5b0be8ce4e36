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
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

struct SkillCard {
    const char* name;
    const char* key;
    Color color;
};
constexpr SkillCard Cards[3] = {{"Learn", "DICT_SKILL_LEARN", Color::Rgba(59, 175, 227)},
                                {"Listen", "DICT_SKILL_LISTEN", Color::Rgba(76, 187, 120)},
                                {"Write", "DICT_SKILL_WRITE", Color::Rgba(245, 156, 60)}};
constexpr Vector2 CardSize{310, 420};
constexpr float CardGap = 30;

Localize& Bound(Text& label, const char* key, std::vector<StringParameter> parameters = {}) {
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                                std::move(parameters));
}

void RankCard(SceneObject& canvas, Main& main, const FramePalette& palette) {
    SceneObject& card = PopupArt::Card(canvas, {980, 700}, {0, 380}, palette);
    card.SetName("RankCard");
    for (Ref<Text>* image : {&main.avatarImage, &main.tmpAvatarImage}) {
        Text& avatar = PopupArt::Label(card, image == &main.avatarImage ? "Avatar" : "AvatarIncoming", {.size = 250},
                                       {0, 120}, {360, 320});
        avatar.wrap = false;
        *image = &avatar;
    }
    main.tmpAvatarImage->Owner().SetActive(false);
    main.avatarStatus = &Bound(PopupArt::Label(card, "Status", {.size = 44, .color = palette.mutedInk}, {0, -95},
                                               {900, 70}),
                               "MAIN_YOUR_LEVEL");
    main.avatarName = &Bound(PopupArt::Label(card, "Name", {.size = 64, .color = palette.ink, .bold = true},
                                             {0, -170}, {900, 90}),
                             "MAIN_LEVEL_INFANT");
    main.levelLocked = &Bound(PopupArt::Label(card, "Locked", {.size = 42, .color = palette.accent}, {0, -260},
                                              {900, 80}),
                              "MAIN_LEVEL_LOCKED", {{"words", "0"}, {"level", "1"}});
    main.levelUnlocked = &Bound(PopupArt::Label(card, "Unlocked", {.size = 42, .color = palette.mutedInk},
                                                {0, -260}, {900, 80}),
                                "MAIN_LEVEL_UNLOCKED", {{"words", "0"}});
    main.previousButton = &PopupArt::PillButton(card, "Previous", "", {-390, 120}, 140, palette.quiet, palette.ink);
    main.previousButton->labelText->text = "\u25C0";
    main.nextButton = &PopupArt::PillButton(card, "Next", "", {390, 120}, 140, palette.quiet, palette.ink);
    main.nextButton->labelText->text = "\u25B6";
}

void SkillCards(SceneObject& canvas, Main& main, const FramePalette& palette) {
    for (int i = 0; i < 3; ++i) {
        const SkillCard& skill = Cards[i];
        const float x = (i - 1) * (CardSize.x + CardGap);
        SceneObject& card = SceneObject::Create(canvas, std::string(skill.name) + "Card");
        card.Transform().anchoredPosition = {x, -230};
        card.Transform().SetSize(CardSize);
        PopupArt::RoundedImage(card, skill.color, PopupArt::CardRadius);
        auto& quick = card.AddComponent<ButtonAnimated>();
        quick.defaultImageColor = skill.color;
        main.quickButtons[i] = &quick;
        PopupArt::LocalizedText(card, "Skill", skill.key, {.size = 44, .color = Color::White(), .bold = true},
                                {0, 150}, {290, 70});
        Text& level = PopupArt::Label(card, "Level", {.size = 120, .color = Color::White(), .bold = true}, {0, 30},
                                      {290, 150});
        level.text = "0";
        main.levelLabels[i] = &level;

        SceneObject& track = SceneObject::Create(card, "Bar");
        track.Transform().anchoredPosition = {0, -80};
        track.Transform().SetSize({250, 26});
        PopupArt::RoundedImage(track, Color::Rgba(255, 255, 255, 90), 13);
        SceneObject& fill = SceneObject::Create(track, "Fill");
        fill.Transform().Stretch();
        Image& bar = PopupArt::RoundedImage(fill, Color::White(), 13);
        bar.type = Image::Type::Filled;
        bar.fillMethod = Image::FillMethod::Horizontal;
        bar.fillOrigin = Image::Left;
        bar.fillAmount = 0;
        main.levelBars[i] = &bar;

        main.skillButtons[i] = &PopupArt::PillButton(card, "Open", skill.key, {0, -160}, 260, Color::White(),
                                                     skill.color);
    }
}

ButtonAnimated& IconButton(SceneObject& canvas, const char* name, const char* icon, Vector2 position,
                           const FramePalette& palette) {
    ButtonAnimated& button = PopupArt::PillButton(canvas, name, "", position, 220, palette.card, palette.ink);
    button.labelText->text = icon;
    return button;
}

} // namespace

void MainScene::Build(Scene& scene) {
    SceneObject::CreateRoot(scene, "AudioManager").AddComponent<AudioManager>();
    SceneObject::CreateRoot(scene, "ScreenOrientationManager").AddComponent<ScreenOrientationManager>();
    SceneObject::CreateRoot(scene, "CacheContent").AddComponent<CacheContent>();
    AdSystem::AdTemplates::AddAdManager(scene);

    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    MenuTemplates::AddUserMenu(canvas).SetTitle("MAIN_TITLE_JA");

    SceneObject& home = SceneObject::Create(canvas, "Main");
    home.SetActive(false); // wired before it wakes
    home.Transform().Stretch();
    Main& main = home.AddComponent<Main>();
    RankCard(home, main, palette);
    SkillCards(home, main, palette);
    main.trueFalseButton = &IconButton(home, "TrueFalse", "\u2705\u274C", {-360, -620}, palette);
    main.achievementsButton = &IconButton(home, "Achievements", "\U0001F3C6", {-120, -620}, palette);
    main.settingsButton = &IconButton(home, "Settings", "\u2699\uFE0F", {120, -620}, palette);
    main.exitButton = &IconButton(home, "Exit", "\U0001F6AA", {360, -620}, palette);

    SceneObject& layer = SceneObject::Create(canvas, "PopupLayer");
    layer.SetTag(PopupSettings::PopupLayerName);
    layer.Transform().Stretch();
    main.popupLayer = &layer;
    main.hintPopup = FrameTemplates::HintPopup();
    AchievementSystem::AchievementTemplates::AddAchievementManager(canvas);
    FrameTemplates::AddSceneLoader(canvas);
    home.SetActive(true);
}

} // namespace tg
