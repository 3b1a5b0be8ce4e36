/*
 * Equips a scene with the profile editor and a ScreenshotManager object. The manager gets the
 * templates of its language popup and staging panel, and the layer for popups. The staging panel
 * is a factory: its card and eleven buttons are made when the template is run with a parent, and
 * each button is handed to the ScreenshotSettings component.
 */
#include "settings/developer/DeveloperTools.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "settings/SettingsArt.h"
#include "settings/developer/ProfileEditorArt.h"
#include "settings/developer/ScreenshotManager.h"
#include "settings/developer/ScreenshotSettings.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

void DeveloperTools::AddTo(Scene& scene) {
    ProfileEditorArt::Add(scene);
    SceneObject& object = SceneObject::CreateRoot(scene, "ScreenshotManager");
    auto& manager = object.AddComponent<ScreenshotManager>();
    manager.languagePrefab = settings::SettingsArt::LanguagePopup();
    manager.screenshotPrefab = ScreenshotSettingsPopup();
    // The first object with the popup layer's tag is used; in a scene without one, popupLayer
    // stays as it was.
    const std::vector<SceneObject*> layers = scene.FindWithTag(PopupSettings::PopupLayerName);
    if (!layers.empty()) manager.popupLayer = layers.front();
}

Template DeveloperTools::ScreenshotSettingsPopup() {
    return {"ScreenshotSettings", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "ScreenshotSettings");
                auto& panel = root.AddComponent<ScreenshotSettings>();
                constexpr Vector2 Size{760, 1700};
                SceneObject& card = PopupArt::Card(root, Size, {0, 0}, palette);
                // Rows are 145 apart, counted down from 110 below the card's top edge: row 0 lies
                // at y = 850 - 110 = 740 and row 10 at 740 - 1450 = -710. Even rows take the
                // accent colours, odd rows the quiet ones.
                const auto button = [&](int row, const char* label) {
                    ButtonAnimated& made = PopupArt::PillButton(card, label, {}, {0, Size.y / 2 - 110 - 145.0f * row},
                                                                620, row % 2 ? palette.quiet : palette.accent,
                                                                row % 2 ? palette.ink : palette.onAccent);
                    made.labelText->text = label;
                    return Ref<ButtonAnimated>(&made);
                };
                panel.mainButton = button(0, "Main");
                panel.levelMapButton = button(1, "Level map");
                const char* cards[] = {"Learn lesson 1", "Learn lesson 2", "Listen exam", "Write lesson 1",
                                       "Write lesson 2", "Write lesson 3 (night)", "Write lesson 4 (night)"};
                // The seven cards fill rows 2 to 8, so the next button starts at row 9. A further
                // card has to move the rows after it and needs a place in cardButtons.
                for (int i = 0; i < 7; ++i) panel.cardButtons[static_cast<std::size_t>(i)] = button(2 + i, cards[i]);
                panel.trueFalseButton = button(9, "True or false");
                panel.achievementsButton = button(10, "Achievements");
                return root;
            }};
}

} // namespace tg
