#include "app/EntryScene.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/ScreenOrientationManager.h"

namespace tg {
namespace {

constexpr Color Paper = Color::Rgba(244, 239, 230);
constexpr Color Card = Color::Rgba(255, 253, 249);
constexpr Color Shadow = Color::Rgba(60, 45, 30, 34);
constexpr Color Ink = Color::Rgba(43, 45, 66);
constexpr Color Vermilion = Color::Rgba(196, 62, 46);
constexpr float CardRadius = 56;

Image& RoundedImage(SceneObject& object, Color color, float radius) {
    Image& image = object.AddComponent<Image>();
    image.sprite = UiSystem::Get().Shapes().RoundedRect(radius);
    image.type = Image::Type::Sliced;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Text& Label(SceneObject& parent, const char* name, const char* text, float size, Color color, Vector2 position,
            Vector2 extent) {
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().anchoredPosition = position;
    object.Transform().SetSize(extent);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = Alignment::MiddleCenter;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

} // namespace

void EntryScene::Build(Scene& scene) {
    // Both keep themselves across scenes and leave when a copy already lives.
    SceneObject::CreateRoot(scene, "AudioManager").AddComponent<AudioManager>();
    SceneObject::CreateRoot(scene, "ScreenOrientationManager").AddComponent<ScreenOrientationManager>();

    SceneObject& canvas = SceneObject::CreateRoot(scene, "Canvas");
    canvas.AddComponent<Canvas>();

    SceneObject& background = SceneObject::Create(canvas, "Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().color = Paper;

    SceneObject& shadow = SceneObject::Create(canvas, "Shadow");
    shadow.Transform().anchoredPosition = {0, -16};
    shadow.Transform().SetSize({848, 624});
    RoundedImage(shadow, Shadow, CardRadius);

    SceneObject& panel = SceneObject::Create(canvas, "Panel");
    panel.Transform().SetSize({840, 620});
    RoundedImage(panel, Card, CardRadius);

    Label(panel, "Title", "Tangocho", 128, Ink, {0, 120}, {780, 180}).bold = true;

    SceneObject& rule = SceneObject::Create(panel, "Rule");
    rule.Transform().anchoredPosition = {0, 6};
    rule.Transform().SetSize({120, 8});
    RoundedImage(rule, Vermilion, 4);

    Label(panel, "Subtitle", "単語帳", 112, Vermilion, {0, -130}, {780, 180});
}

} // namespace tg
