#include "TutorialFixture.h"

#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"

#include "data/ColorFunc.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioDevice.h"
#include "shell/audio/AudioManager.h"
#include "shell/widgets/ButtonAnimated.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TutorialTest : public TutorialFixture {
protected:
    // The tutorial "Tour": `count` chained steps, each with its three buttons
    // and an indicator, beside a child that is no step. Its events go to trace.
    void MakeTour(int count) {
        SceneObject& root = Root("Tour");
        tutorial = &root.AddComponent<Tutorial>();
        tutorial->tutorialName = "Tour";
        for (int i = 1; i <= count; ++i) {
            SceneObject& object = SceneObject::Create(root, "Step" + std::to_string(i));
            auto& step = object.AddComponent<TutorialStep>();
            step.nextButton = &SceneObject::Create(object, "Next").AddComponent<ButtonAnimated>();
            step.closeButton = &SceneObject::Create(object, "Close").AddComponent<ButtonAnimated>();
            step.finishButton = &SceneObject::Create(object, "Finish").AddComponent<ButtonAnimated>();
            step.stepIndicator = &SceneObject::Create(object, "Indicator");
            step.OnClose.Add([this, &step] { trace.push_back("closed " + step.Owner().Name()); });
            step.OnFinish.Add([this, &step] { trace.push_back("finished " + step.Owner().Name()); });
            if (!steps.empty()) steps.back()->nextStep = &step;
            steps.push_back(&step);
        }
        backdrop = &SceneObject::Create(root, "Backdrop");
        tutorial->firstStep = steps.front();
        tutorial->OnBeforeStep.Add([this](TutorialStep& s) { trace.push_back("before " + s.Owner().Name()); });
        tutorial->OnAfterStep.Add([this](TutorialStep& s) { trace.push_back("after " + s.Owner().Name()); });
        tutorial->OnTutorialClose.Add([this](const std::string& name) { trace.push_back("close " + name); });
    }
    // Shown at the end of a frame after the tutorial's start, as screens do,
    // and one frame on, so the step has subscribed its buttons.
    void StartAndShow() {
        Frame();
        tutorial->Show();
        Frame();
    }
    static void Click(const Ref<ButtonAnimated>& button) {
        PointerEventData data;
        button->OnPointerClick(data);
    }
    // The fresh process's side: what went wrong goes to its error output.
    [[noreturn]] void CloseWithoutReadyServices() {
        Start(); // the local service runs, but the application has not checked it
        MakeTour(1);
        StartAndShow();
        Click(steps[0]->closeButton);
        std::string wrong;
        if (UniversalAnalytics::UniversalFirebaseApp::instance().isReady()) wrong += "the services are ready\n";
        if (!steps[0]->stepIndicator->ActiveSelf()) wrong += "the indicator left its scene state\n";
        const std::vector<std::string> heard{"before Step1", "after Step1", "closed Step1", "close Tour"};
        if (trace != heard)
            for (const std::string& line : trace) wrong += "heard " + line + "\n";
        for (const std::string& event : Events()) wrong += "reported " + event + "\n";
        std::cerr << wrong;
        std::exit(wrong.empty() ? 0 : 1);
    }
    std::vector<std::string> ActiveSteps() const {
        std::vector<std::string> names;
        for (const TutorialStep* step : steps)
            if (step->Owner().ActiveSelf()) names.push_back(step->Owner().Name());
        return names;
    }

    Tutorial* tutorial = nullptr;
    std::vector<TutorialStep*> steps;
    SceneObject* backdrop = nullptr;
    std::vector<std::string> trace;
};

TEST_F(TutorialTest, NextAndFinishWalkTheStepsAndReportTheFinish) {
    ServicesReady();
    MakeTour(2);
    Root("Other");
    Frame();
    EXPECT_THAT(ActiveSteps(), IsEmpty());
    EXPECT_TRUE(backdrop->ActiveSelf()) << "children without a step are left alone";

    tutorial->Show();
    EXPECT_THAT(ActiveSteps(), ElementsAre("Step1"));
    EXPECT_EQ(scene().Roots().back().get(), &tutorial->Owner()) << "drawn above its siblings";
    Frame();
    Click(steps[0]->nextButton);
    EXPECT_THAT(ActiveSteps(), ElementsAre("Step2"));
    Frame();
    Click(steps[1]->finishButton);

    EXPECT_THAT(ActiveSteps(), IsEmpty());
    EXPECT_THAT(trace, ElementsAre("before Step1", "after Step1", "before Step2", "after Step2", "finished Step2",
                                   "close Tour"));
    EXPECT_THAT(Events(), ElementsAre("finish_tutorial name=Tour"));
}

TEST_F(TutorialTest, ClosingOnTheFirstStepReportsOneCloseAndNoFinish) {
    ServicesReady();
    MakeTour(2);
    StartAndShow();
    Click(steps[0]->closeButton);
    Frames(2);
    EXPECT_THAT(ActiveSteps(), IsEmpty());
    EXPECT_THAT(trace, ElementsAre("before Step1", "after Step1", "closed Step1", "close Tour"));
    EXPECT_THAT(Events(), ElementsAre("close_tutorial name=Tour"));
}

// Readiness lasts for the process once reached, so this runs in a fresh one.
TEST_F(TutorialTest, WithoutReadyServicesNothingIsReportedAndTheScreenStillHearsTheClose) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CloseWithoutReadyServices(), ::testing::ExitedWithCode(0), "");
}

TEST_F(TutorialTest, AMissingFirstOrNextStepIsLoggedAndShowsNothing) {
    MakeTour(2);
    Frame();
    LogCapture log(LogLevel::Error);
    tutorial->firstStep = nullptr;
    tutorial->Show();
    EXPECT_THAT(ActiveSteps(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre("Please set 'First Step' for 'Tour' tutorial!"));

    log.lines.clear();
    steps[1]->Show();
    steps[1]->NextStep();
    EXPECT_THAT(ActiveSteps(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre("'Next Step' is not set for 'Step2'"));
    EXPECT_THAT(trace, ElementsAre("before Step2", "after Step2")) << "the tutorial has not ended";
}

TEST_F(TutorialTest, TheMembraneTakesTheTintOfTheModeAtEachShow) {
    MakeTour(2);
    Image& membrane = SceneObject::Create(steps[0]->Owner(), "Membrane").AddComponent<Image>();
    Image& unwired = SceneObject::Create(steps[1]->Owner(), "Membrane").AddComponent<Image>();
    steps[0]->membrane = &membrane;
    Frame();

    const struct {
        bool night;
        const char* tint;
    } cases[] = {{false, "FFFFFFCC"}, {true, "000000CC"}, {false, "FFFFFFCC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tint);
        Profile::instance().isNightMode = c.night;
        steps[0]->Show();
        EXPECT_EQ(ColorFunc::GetStringFromColor(membrane.color), c.tint);
        steps[0]->NextStep();
        EXPECT_EQ(unwired.color, Color::White()) << "a step without a membrane stays untinted";
        steps[1]->Hide();
    }
}

TEST_F(TutorialTest, RemoteConfigurationSwitchesTheStepIndicatorOnceServicesAreReady) {
    const struct {
        Json::Value defaults;
        bool shown;
    } cases[] = {{Json::Value::object(), false}, // the registered default
                 {{{"show_tutorial_steps", true}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ServicesReady(c.defaults);
        steps.clear();
        MakeTour(2);
        StartAndShow();
        EXPECT_EQ(steps[0]->stepIndicator->ActiveSelf(), c.shown);
        EXPECT_TRUE(steps[1]->stepIndicator->ActiveSelf()) << "switched when its step first shows";
    }
}

TEST_F(TutorialTest, HidingAStepStopsTheTutorialVoice) {
    NullAudioBackend backend;
    AudioDevice::SetBackend(&backend);
    auto& audio = Root("AudioManager").AddComponent<AudioManager>();
    MakeTour(1);
    StartAndShow();
    audio.PlayTutorialClip(AudioClip::FromSamples("voice", 8000, 1, std::vector<std::int16_t>(8000)));
    EXPECT_TRUE(audio.tutorial->IsPlaying());
    steps[0]->Hide();
    EXPECT_FALSE(audio.tutorial->IsPlaying());
    Engine::Get().Reset(); // the channels go before their backend
    AudioDevice::SetBackend(nullptr);
}

TEST_F(TutorialTest, FindPointerGivesThePointerBelowTheStepOrLogsItsAbsence) {
    MakeTour(1);
    SceneObject& step = steps[0]->Owner();
    auto& arrow = SceneObject::Create(step, "Arrow").AddComponent<TutorialPointer>();
    SceneObject& group = SceneObject::Create(step, "Group");
    auto& finger = SceneObject::Create(group, "Finger").AddComponent<TutorialPointer>();

    const struct {
        const char* name;
        TutorialPointer* found;
    } cases[] = {{"Arrow", &arrow}, {"Group/Finger", &finger}, {"Missing", nullptr}, {"Group", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log(LogLevel::Error);
        EXPECT_EQ(steps[0]->FindPointer(c.name), c.found);
        if (c.found)
            EXPECT_THAT(log.lines, IsEmpty());
        else
            EXPECT_THAT(log.lines, ElementsAre(std::string("TutorialStep:FindPointer() no pointer '") + c.name +
                                               "' in 'Step1'"));
    }
}

TEST_F(TutorialTest, ReplaceMakesAFreshCopyInPlaceOfTheLastAndDropsATemplateWithoutATour) {
    SceneObject& layer = Root("Layer");
    const Template tour{"Tour", [](SceneObject& parent) -> SceneObject& {
                            SceneObject& object = SceneObject::Create(parent, "Tour");
                            object.AddComponent<Tutorial>();
                            return object;
                        }};
    const Template noTour{"Plain", [](SceneObject& parent) -> SceneObject& { return SceneObject::Create(parent, "Plain"); }};
    Ref<Tutorial> copy;
    const Ref<Tutorial> first = Tutorial::Replace(copy, tour, &layer, "Home");
    ASSERT_TRUE(first);
    EXPECT_EQ(copy.Get(), first.Get());
    const Ref<Tutorial> second = Tutorial::Replace(copy, tour, &layer, "Home");
    Frame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(copy.Get(), second.Get());

    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(Tutorial::Replace(copy, noTour, &layer, "Home"));
    EXPECT_FALSE(Tutorial::Replace(copy, Template{}, &layer, "Home"));
    EXPECT_FALSE(Tutorial::Replace(copy, tour, nullptr, "Home"));
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(second);
    EXPECT_THAT(log.lines, ElementsAre("Home:PrepareTutorial() template 'Plain' has no Tutorial"));
    EXPECT_THAT(layer.Children(), IsEmpty());
}

} // namespace
} // namespace tg::test
