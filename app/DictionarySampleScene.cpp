#include "app/DictionarySampleScene.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionaryTemplates.h"

namespace tg {
namespace {

class DictionarySample : public Component {
public:
    Ref<SceneObject> popupLayer;
    Ref<ButtonAnimated> learnButton, lessonButton, nightButton;

    void Start() override {
        learnButton->onClick.Add([this] { Browser().Show(Profile::SkillType::Learn); });
        lessonButton->onClick.Add([this] {
            const DictionaryLesson lesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, 1);
            Browser().Show(Profile::SkillType::Learn, lesson.word_list);
        });
        nightButton->onClick.Add([] {
            Profile::instance().isNightMode = !Profile::instance().isNightMode;
            SceneLoader::instance->LoadScene(DictionarySampleScene::Name, 0);
        });
    }

private:
    LessonDictionary& Browser() {
        return LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), *popupLayer);
    }
};

} // namespace

void DictionarySampleScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    PopupArt::Label(canvas, "Title", {.size = 72, .color = palette.ink, .bold = true}, {0, 600}, {960, 120}).text =
        "Dictionary sample";
    auto& sample = canvas.AddComponent<DictionarySample>();
    const auto button = [&](const char* name, float y) -> ButtonAnimated& {
        ButtonAnimated& made = PopupArt::PillButton(canvas, name, {}, {0, y}, 620, palette.accent, palette.onAccent);
        made.labelText->text = name;
        return made;
    };
    sample.learnButton = &button("Learn", 250);
    sample.lessonButton = &button("Lesson1", 80);
    sample.nightButton = &button("Night", -90);
    SceneObject& layer = PopupSettings::AddPopupLayer(canvas);
    sample.popupLayer = &layer;
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
