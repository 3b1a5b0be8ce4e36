#include "app/EntryScene.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "data/achievements/AchievementTemplates.h"
#include "online/hub/InternetManager.h"
#include "shell/ads/AdTemplates.h"
#include "shell/audio/AudioManager.h"
#include "shell/screen/ScreenOrientationManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"

namespace tg {

void EntryScene::Build(Scene& scene) {
    // Both keep themselves across scenes and leave when a copy already lives.
    SceneObject::CreateRoot(scene, "AudioManager").AddComponent<AudioManager>();
    SceneObject::CreateRoot(scene, "ScreenOrientationManager").AddComponent<ScreenOrientationManager>();
    AdSystem::AdTemplates::AddAdManager(scene);
    InternetManager::AddTo(scene);

    // The day colours: the learner's profile is not read before the first frame.
    const FramePalette& palette = FramePalette::Day();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);

    SceneObject& panel = PopupArt::Card(canvas, {840, 620}, {0, 0}, palette);
    Text& title = PopupArt::Label(panel, "Title", {.size = 128, .color = palette.ink, .bold = true}, {0, 120}, {780, 180});
    title.text = "Tangocho";
    title.wrap = false;

    SceneObject& rule = SceneObject::Create(panel, "Rule");
    rule.Transform().anchoredPosition = {0, 6};
    rule.Transform().SetSize({120, 8});
    PopupArt::RoundedImage(rule, palette.accent, 4);

    Text& subtitle = PopupArt::Label(panel, "Subtitle", {.size = 112, .color = palette.accent}, {0, -130}, {780, 180});
    subtitle.text = "\u5358\u8a9e\u5e33";
    subtitle.wrap = false;

    MenuTemplates::AddUserMenu(canvas).SetTitle("Tangocho");
    SceneObject& layer = SceneObject::Create(canvas, "PopupLayer");
    layer.SetTag(PopupSettings::PopupLayerName);
    layer.Transform().Stretch();
    AchievementSystem::AchievementTemplates::AddAchievementManager(canvas);
}

} // namespace tg
