/*
 * Describes each tour as a short table of steps and turns it into a Template that builds the
 * tutorial only when it is instantiated. Tour does the common work: it adds the steps, names each
 * hole and pointer, and switches off those a step does not use. The root it returns carries the
 * Tutorial component that LessonTour::Prepare looks for, and the template's name is the key under
 * which completion is stored, so renaming a tour makes it show again to learners who finished it.
 */
#include "lessons/LessonTourArt.h"

#include "platform/engine/SceneObject.h"
#include "shell/tutorial/Membrane.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialStep.h"
#include "platform/ui/Image.h"

#include <initializer_list>
#include <string_view>

namespace tg {
namespace {

using PointerType = TutorialPointer::PointerAnimationType;

// One row of a tour's table. The pointers and the key are kept, not copied, so they must refer to
// string literals or other text that lives as long as the template.
struct StepArt {
    const char* name;
    std::string_view key;
    const char* hole;    // "" for a step that lights nothing
    const char* pointer; // "" for none
    PointerType type = PointerType::Down;
    float cardY = -520;
};

// A tour whose last step finishes it. `tapsThrough` false: a tap on the lit
// control reaches the step's pointers (the screen acts), not the control.
Template Tour(const char* name, std::initializer_list<StepArt> steps, bool tapsThrough = true) {
    // The array behind an initializer_list is gone once the call ends, while the builder below
    // runs later, so the rows are copied into a vector that it captures.
    std::vector<StepArt> list(steps);
    return {name, [name, list, tapsThrough](SceneObject& parent) -> SceneObject& {
                Tutorial& tutorial = TutorialArt::Create(parent, name);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const StepArt& art = list[i];
                    TutorialStep& step = TutorialArt::AddStep(
                        tutorial,
                        {.name = art.name, .textKey = art.key, .pointer = art.type, .cardY = art.cardY, .last = i + 1 == list.size()});
                    // The hole and pointer are looked up by their default names, so this has to
                    // happen before they are renamed below.
                    SceneObject& hole = *step.Owner().Find(TutorialArt::HoleName);
                    SceneObject& pointer = *step.Owner().Find(TutorialArt::PointerName);
                    SceneObject* dim = step.Owner().Find("Membrane");
                    if (*art.hole) {
                        // The names tell the holes of different steps apart; code that looks one
                        // up must use the exact text of the table.
                        hole.SetName(art.hole);
                    } else {
                        // Both references to the hole are cleared along with it, so neither the
                        // dimming nor the tap test works with a hidden hole.
                        hole.SetActive(false);
                        step.membrane->cutOut = nullptr;
                        dim->GetComponent<Membrane>()->memberaneHole = nullptr;
                    }
                    if (*art.pointer) pointer.SetName(art.pointer);
                    else pointer.SetActive(false);
                    // Only the last step is changed, and its cutOut stays, so the control is still
                    // lit while the membrane has no hole to let the tap through.
                    if (!tapsThrough && i + 1 == list.size()) dim->GetComponent<Membrane>()->memberaneHole = nullptr;
                }
                return tutorial.Owner();
            }};
}

} // namespace

// The first two steps let taps through to the card and the answers; only the hint step, being the
// last, holds them back. The text card sits low for the word card and high for the answers, away
// from the lit part of an upright screen.
Template LessonTourArt::Lesson() {
    return Tour(LessonName,
                {{"Step1", "TUTORIAL_LESSON_CARD", "Membrane Hole Card", "Arrow Card", PointerType::Down, -620},
                 {"Step2", "TUTORIAL_LESSON_ANSWERS", "Membrane Hole Answers", "Arrow Answers", PointerType::Down, 560},
                 {"Step3", "TUTORIAL_LESSON_HINT", "Membrane Hole Hint", "Finger Hint", PointerType::Finger, 300}},
                false);
}

// Its single step is also the last, so tapsThrough false applies to the whole tour.
Template LessonTourArt::RepeatAudio() {
    return Tour(RepeatAudioName,
                {{"Step1", "TUTORIAL_LISTEN_REPEAT", "Membrane Hole Card", "Arrow Card", PointerType::Down, -620}}, false);
}

Template LessonTourArt::HowToFinish() {
    return Tour(HowToFinishName,
                {{"Step1", "TUTORIAL_HOW_TO_FINISH", "Membrane Hole Progress", "Arrow Progress", PointerType::Up, 0}});
}

Template LessonTourArt::CancelLesson() {
    return Tour(CancelLessonName, {{"Step1", "TUTORIAL_CANCEL_LESSON", "", "", PointerType::None, 0}});
}

// Keeps the default tapsThrough, so the last step's hole lets taps through just as the first two
// do.
Template LessonTourArt::Exam() {
    return Tour(ExamName,
                {{"Step1", "TUTORIAL_EXAM_TIME", "Membrane Hole Time", "Arrow Time", PointerType::Down, 200},
                 {"Step2", "TUTORIAL_EXAM_HELP", "Membrane Hole Help", "Arrow Help", PointerType::Down, 200},
                 {"Step3", "TUTORIAL_EXAM_PASS", "Membrane Hole Pass", "Arrow Pass", PointerType::Down, 200}});
}

Template LessonTourArt::MuteMusic() {
    return Tour(MuteMusicName,
                {{"Step1", "TUTORIAL_MUTE_MUSIC", "Hole Mute Music", "Arrow Mute Music", PointerType::Right, 0}});
}

Template LessonTourArt::DisableImage() {
    return Tour(DisableImageName,
                {{"Step1", "TUTORIAL_DISABLE_IMAGE", "Hole Disable Image", "Arrow Disable Image", PointerType::Right, 0}});
}

Template LessonTourArt::SpecialCharacter() {
    return Tour(SpecialCharacterName, {{"Step1", "TUTORIAL_WRITE_SPECIAL_CHARACTER", "Membrane Hole Keyboard",
                                        "Arrow Keyboard", PointerType::Down, 300}});
}

} // namespace tg
