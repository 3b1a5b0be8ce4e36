#include "app/LessonSampleScene.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "lessons/Lesson.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>

namespace tg {
namespace {

void StartLesson(const std::string& scene) {
    const DictionaryLesson lesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, 1);
    Lesson::lessonName = lesson.name;
    Lesson::lessonType = Profile::LessonType::Lesson;
    Lesson::level = lesson.level;
    Lesson::id = lesson.id;
    Lesson::wordIdList = {lesson.word_list.empty() ? "1_1" : lesson.word_list.front().id};
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(scene, 0);
}

} // namespace

void LessonSampleScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    PopupArt::Label(canvas, "Title", {.size = 72, .color = palette.ink, .bold = true}, {0, 500}, {960, 120}).text =
        scene.Name();
    float y = 150;
    for (const char* skill : {"Learn", "Listen"}) {
        ButtonAnimated& button = PopupArt::PillButton(canvas, skill, {}, {0, y}, 620, palette.accent, palette.onAccent);
        button.labelText->text = skill;
        button.onClick.Add([name = std::string(skill)] { StartLesson(name); });
        y -= 200;
    }
    // The look of the screens that follow: day or night.
    ButtonAnimated& night = PopupArt::PillButton(canvas, "Night", {}, {0, y}, 620, palette.quiet, palette.ink);
    night.labelText->text = "Night";
    night.onClick.Add([] {
        Profile::instance().isNightMode = !Profile::instance().isNightMode;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene(Name, 0);
    });
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
