#include "app/LessonSampleScene.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "lessons/Lesson.h"
#include "lessons/LessonTourArt.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/ButtonAnimated.h"

#include <string>
#include <utility>

namespace tg {
namespace {

// The first word of the lesson: Write spells a word whose kanji is given.
void StartLesson(const std::string& scene, int lessonId) {
    const DictionaryLesson lesson = Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, lessonId);
    Lesson::lessonName = lesson.name;
    Lesson::lessonType = Profile::LessonType::Lesson;
    Lesson::level = lesson.level;
    Lesson::id = lesson.id;
    Lesson::wordIdList = {lesson.word_list.empty() ? "1_1" : lesson.word_list.front().id};
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(scene, 0);
}

// The exam of level 1: every word of its lessons.
void StartExam(const std::string& scene) {
    Lesson::lessonName = "Exam";
    Lesson::lessonType = Profile::LessonType::Exam;
    Lesson::level = 1;
    Lesson::id = 0;
    Lesson::wordIdList.clear();
    for (const DictionaryLesson& lesson : Dictionary::instance().GetLessonListByLevel(Dictionary::SourceType::Course, 1))
        for (const DictionaryWord& word : lesson.word_list) Lesson::wordIdList.push_back(word.id);
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(scene, 0);
}

} // namespace

void LessonSampleScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    PopupArt::Label(canvas, "Title", {.size = 72, .color = palette.ink, .bold = true}, {0, 500}, {960, 120}).text =
        scene.Name();
    float y = 150;
    for (const auto& [skill, lessonId] : {std::pair{"Learn", 1}, {"Listen", 1}, {"Write", 2}}) {
        ButtonAnimated& button = PopupArt::PillButton(canvas, skill, {}, {0, y}, 620, palette.accent, palette.onAccent);
        button.labelText->text = skill;
        button.onClick.Add([name = std::string(skill), lessonId] { StartLesson(name, lessonId); });
        y -= 200;
    }
    for (const char* skill : {"Learn", "Listen"}) {
        const std::string name = std::string(skill) + "Exam";
        ButtonAnimated& button = PopupArt::PillButton(canvas, name.c_str(), {}, {0, y}, 620, palette.accent, palette.onAccent);
        button.labelText->text = std::string(skill) + " exam";
        button.onClick.Add([scene = std::string(skill)] { StartExam(scene); });
        y -= 200;
    }
    // Runs without the lesson screens' tours.
    ButtonAnimated& tours = PopupArt::PillButton(canvas, "NoTours", {}, {-340, y}, 300, palette.quiet, palette.ink);
    tours.labelText->text = "No tours";
    tours.onClick.Add([] {
        for (const char* name : {LessonTourArt::LessonName, LessonTourArt::RepeatAudioName, LessonTourArt::HowToFinishName,
                                 LessonTourArt::CancelLessonName, LessonTourArt::ExamName, LessonTourArt::MuteMusicName,
                                 LessonTourArt::DisableImageName, LessonTourArt::SpecialCharacterName})
            Profile::instance().MarkTutorialAsCompleted(name);
        Profile::instance().Save();
    });
    // The look of the screens that follow: day or night.
    ButtonAnimated& night = PopupArt::PillButton(canvas, "Night", {}, {170, y}, 300, palette.quiet, palette.ink);
    night.labelText->text = "Night";
    night.onClick.Add([] {
        Profile::instance().isNightMode = !Profile::instance().isNightMode;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene(Name, 0);
    });
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
