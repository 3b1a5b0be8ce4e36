#include "app/TestScenes.h"

#include "app/DictionarySampleScene.h"
#include "app/FrameSampleScene.h"
#include "app/LessonSampleScene.h"

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace tg {
namespace {

SceneObject& WhiteCanvas(Scene& scene) {
    SceneObject& canvas = SceneObject::CreateRoot(scene, "Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& background = SceneObject::Create(canvas, "Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().color = Color::White();
    return canvas;
}

Text& Label(SceneObject& parent, const char* name, const std::string& text, float y) {
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().anchoredPosition = {0, y};
    object.Transform().SetSize({960, 180});
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = 110;
    label.color = Color::Black();
    label.alignment = Alignment::MiddleCenter;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

void BuildTextSample(Scene& scene) {
    SceneObject& canvas = WhiteCanvas(scene);
    Label(canvas, "Japanese", "ねこ（猫）", 750);
    Label(canvas, "Arabic", "مرحبا", 500);
    Label(canvas, "Hindi", "नमस्ते", 250);
    Label(canvas, "Emoji", "🐱", 0);
    // The first word red and the second blue: right to left, red ink lies right.
    Label(canvas, "ArabicLine", "<color=#FF0000>مرحبا</color> <color=#0000FF>بالعالم</color>", -250);
    Label(canvas, "LatinLine", "<color=#FF0000>Hello</color> <color=#0000FF>world</color>", -500);
}

// Shows how often the button was clicked and the back key pressed.
class InputCounter : public Component {
public:
    InputCounter(Text& clicks, Text& backs) : clicks_(&clicks), backs_(&backs) {}

    void Awake() override {
        Owner().GetComponent<Button>()->onClick.Add([this] { Show(clicks_, "clicks", ++clickCount_); });
    }
    void Update() override {
        if (Input::BackKeyDown()) Show(backs_, "back", ++backCount_);
    }

private:
    static void Show(const Ref<Text>& label, const char* what, int count) {
        if (label) label->text = std::string(what) + ": " + std::to_string(count);
    }

    Ref<Text> clicks_, backs_;
    int clickCount_ = 0, backCount_ = 0;
};

void BuildInputSample(Scene& scene) {
    SceneObject& canvas = WhiteCanvas(scene);
    SceneObject& button = SceneObject::Create(canvas, "Button");
    button.Transform().anchoredPosition = {0, 300};
    button.Transform().SetSize({600, 200});
    button.AddComponent<Image>().color = Color::Rgba(60, 120, 220);
    button.AddComponent<Button>();
    Text& clicks = Label(button, "Label", "clicks: 0", 0);
    clicks.color = Color::White();
    clicks.Owner().Transform().Stretch();
    Text& backs = Label(canvas, "BackCount", "back: 0", -100);
    button.AddComponent<InputCounter>(clicks, backs);
}

} // namespace

void TestScenes::Register(SceneManager& scenes) {
    scenes.Register("TextSample", BuildTextSample);
    scenes.Register("InputSample", BuildInputSample);
    scenes.Register(FrameSampleScene::Name, FrameSampleScene::Build);
    scenes.Register(LessonSampleScene::Name, LessonSampleScene::Build);
    scenes.Register(DictionarySampleScene::Name, DictionarySampleScene::Build);
}

} // namespace tg
