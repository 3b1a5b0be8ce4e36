/*
 * Puts up a page with a title and one button, whose tap records that the first start is over and
 * then loads the home screen.
 */
#include "shell/home/SettingsStandIn.h"

#include "data/Profile.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/SceneLoader.h"
#include "shell/home/Main.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

void SettingsStandIn::FinishSetup() {
    Profile& profile = Profile::instance();
    // Cleared and saved before the scene changes, so that neither the home screen nor a later run
    // sees a first start again.
    profile.isFirstTimeStart = false;
    profile.Save();
    // Without a loader the flag is still saved and the page stays.
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(Main::SceneName, 0);
}

void SettingsStandIn::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    canvas.AddComponent<SettingsStandIn>();
    PopupArt::Label(canvas, "Title", {.size = 150, .color = palette.accent, .bold = true}, {0, 300}, {900, 220})
        .text = "\u5358\u8a9e\u5e33";
    PopupArt::PillButton(canvas, "Start", "SETUP_START", {0, -200}, 700, palette.accent, palette.onAccent)
        .onClick.Add([] { FinishSetup(); });
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
