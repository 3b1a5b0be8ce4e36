#pragma once

#include "tests/shell/widgets/WidgetFixture.h"

#include "lessons/AnswerButton.h"
#include "lessons/AnswerList.h"
#include "lessons/Learn.h"
#include "lessons/LessonCompletePopup.h"
#include "lessons/LessonTourArt.h"
#include "lessons/Listen.h"
#include "lessons/Progress.h"
#include "lessons/Question.h"
#include "lessons/ShellSeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/Timer.h"

#include <utility>
#include <vector>

namespace tg::test {

// A lesson screen of the real scene builder over a fresh profile and the
// shipped dictionary, with effects off unless a test turns them on. Step
// moves the fake clock with the frames; the shell stand-ins record what the
// lesson reports to them.
class LessonFixture : public WidgetFixture {
protected:
    using StepKind = ShellSeam::StepType;
    static constexpr const char* TourNames[] = {
        LessonTourArt::LessonName,       LessonTourArt::RepeatAudioName, LessonTourArt::HowToFinishName,
        LessonTourArt::CancelLessonName, LessonTourArt::ExamName,        LessonTourArt::MuteMusicName,
        LessonTourArt::DisableImageName, LessonTourArt::SpecialCharacterName};

    void SetUp() override {
        WidgetFixture::SetUp();
        seams_ = Seams{ShellSeam::addCoin, ShellSeam::updateStep, ShellSeam::updateUsage, ShellSeam::resetStep,
                       ShellSeam::miscRecord};
        ShellSeam::updateStep = [this](StepKind step, std::int64_t amount) { steps.emplace_back(step, amount); };
        ShellSeam::updateUsage = [this](ShellSeam::StatType stat, int amount) { usage.emplace_back(stat, amount); };
        ShellSeam::miscRecord = [this]() -> AchievementSystem::MiscRecord& { return misc; };
        Profile& profile = Profile::instance();
        profile.DeleteProfileProgress();
        profile.expPoints.list.clear();
        profile.effects = EffectsType{};
        profile.effects.animateAnswer = profile.effects.animateQuestion = profile.effects.questionDelay = false;
        profile.coin = 500;
        // The screens' tours would pause the runs; the tour tests take them back.
        for (const char* tour : TourNames) profile.MarkTutorialAsCompleted(tour);
        Lesson::lessonName = "";
        Lesson::lessonType = Profile::LessonType::Lesson;
        Lesson::level = 1;
        Lesson::id = 1;
        Engine::Get().SetScreenSize({1080, 1920});
    }
    void TearDown() override {
        ShellSeam::addCoin = seams_.addCoin;
        ShellSeam::updateStep = seams_.updateStep;
        ShellSeam::updateUsage = seams_.updateUsage;
        ShellSeam::resetStep = seams_.resetStep;
        ShellSeam::miscRecord = seams_.miscRecord;
        WidgetFixture::TearDown();
    }

    template <typename T = Learn>
    T& Run(std::vector<std::string> ids) {
        Lesson::wordIdList = std::move(ids);
        T::Build(scene());
        Advance(0.1);
        return static_cast<T&>(*Lesson::instance);
    }
    // Frames of 1/60 s with the clock moving along.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->AdvanceSeconds(1.0 / 60);
            Frame();
        }
    }
    static AnswerList& Grid() { return *Lesson::instance->answerListControler; }
    static Question& Card() { return *Lesson::instance->questionControler; }
    static int Cards() { return Grid().visibleAnswerAmount; }
    static AnswerButton& Answer(bool right) {
        for (int i = 0; i < Cards(); ++i)
            if (Grid().answerList[i]->isCorrect == right) return *Grid().answerList[i];
        throw std::runtime_error("no such card");
    }
    // A press on the card and its release, as the learner taps.
    void TapAnswer(bool right) {
        // This backend draws nothing, so the grid is laid out here.
        LayoutRebuilder::ForceRebuildLayoutImmediate(Grid().Transform());
        TapObject(Answer(right).nextButton->Owner());
    }
    void TapObject(SceneObject& object) { Tap(object.Transform().WorldRect().Center()); }
    // Answers in the word's history for the skill, 1 right and 0 wrong.
    static void SetHistory(Profile::SkillType skill, const std::string& id, std::vector<int> history) {
        WordProgress record = Profile::instance().GetWordProgress(skill, id);
        record.history = std::move(history);
        Profile::instance().SetWordProgress(skill, id, record);
    }
    std::int64_t StepSum(StepKind step) const {
        std::int64_t sum = 0;
        for (const auto& [s, amount] : steps)
            if (s == step) sum += amount;
        return sum;
    }

    std::vector<std::pair<StepKind, std::int64_t>> steps;
    std::vector<std::pair<ShellSeam::StatType, int>> usage;
    AchievementSystem::MiscRecord misc;

private:
    struct Seams {
        decltype(ShellSeam::addCoin) addCoin;
        decltype(ShellSeam::updateStep) updateStep;
        decltype(ShellSeam::updateUsage) updateUsage;
        decltype(ShellSeam::resetStep) resetStep;
        decltype(ShellSeam::miscRecord) miscRecord;
    } seams_;
};

} // namespace tg::test
