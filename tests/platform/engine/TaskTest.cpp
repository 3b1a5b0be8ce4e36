#include "EngineFixture.h"

#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

#include <chrono>

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

namespace {

// A component whose tasks log their steps with the frame they ran in.
struct Runner : Component {
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

struct Drawn : IFrameBackend {
    Runner* runner = nullptr;
    bool PollEvents() override { return true; }
    void LayoutAndDraw() override { runner->Note("draw"); }
};

} // namespace

using TaskTest = EngineFixture;

TEST_F(TaskTest, FirstStepRunsInsideStartTask) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    auto task = [](Runner& self) -> Task {
        self.Note("step1");
        co_await Wait::NextFrame();
        self.Note("step2");
    };
    TaskHandle handle = r.StartTask(task(r));
    EXPECT_THAT(r.log, ElementsAre("step1@0"));
    EXPECT_TRUE(handle.IsRunning());
    Frames();
    EXPECT_THAT(r.log, ElementsAre("step1@0", "step2@0"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, WaitsTakeAtLeastOneFrameAndEndOfFrameFollowsDrawing) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    Drawn backend;
    backend.runner = &r;
    Engine::Get().SetBackend(&backend);
    auto task = [](Runner& self) -> Task {
        co_await Wait::Seconds(0);
        self.Note("zero");
        co_await Wait::EndOfFrame();
        self.Note("eof");
        co_await Wait::Seconds(0.05); // three frames of 1/60 s
        self.Note("later");
    };
    Frames(); // frame 0: drawn, nothing else
    r.StartTask(task(r));
    Frames(5);
    Engine::Get().SetBackend(nullptr);
    EXPECT_THAT(r.log, ElementsAre("draw@0", "zero@1", "draw@1", "eof@1", "draw@2", "draw@3", "later@4", "draw@4",
                                   "draw@5"));
}

TEST_F(TaskTest, TaskStopsWithDeactivationDestructionAndStopTask) {
    SceneObject& o = SceneObject::CreateRoot(scene(), "A");
    auto& r = o.AddComponent<Runner>();
    auto forever = [](Runner& self, std::string name) -> Task {
        for (;;) {
            self.Note(name);
            co_await Wait::NextFrame();
        }
    };
    TaskHandle a = r.StartTask(forever(r, "a"));
    TaskHandle b = r.StartTask(forever(r, "b"));
    r.StopTask(b);
    EXPECT_FALSE(b.IsRunning());
    Frames();
    o.SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    o.SetActive(true);
    Frames();
    EXPECT_THAT(r.log, ElementsAre("a@0", "b@0", "a@0"));

    TaskHandle c = r.StartTask(forever(r, "c"));
    Destroy(o);
    Frames();
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(TaskTest, AwaitingAnotherTaskAndConditions) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    bool flag = false;
    auto child = [](Runner& self) -> Task {
        self.Note("child");
        co_await Wait::NextFrame();
        self.Note("child done");
    };
    auto parent = [&flag, child](Runner& self) -> Task {
        co_await child(self);
        self.Note("parent");
        co_await Wait::Until([&flag] { return flag; });
        self.Note("flag");
    };
    r.StartTask(parent(r));
    Frames(3);
    flag = true;
    Frames();
    ASSERT_GE(r.log.size(), 4u);
    EXPECT_EQ(r.log[0], "child@0");
    EXPECT_EQ(r.log[1], "child done@0");
    EXPECT_EQ(r.log.back(), "flag@3");
}

TEST_F(TaskTest, ThrowingTaskIsReportedAndEnds) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    auto bad = [](Runner&) -> Task {
        co_await Wait::NextFrame();
        throw std::runtime_error("bad step");
    };
    TaskHandle h = r.StartTask(bad(r));
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("bad step"), std::string::npos);
}

TEST_F(TaskTest, TaskThatDeactivatesItsOwnObjectStopsCleanly) {
    SceneObject& o = SceneObject::CreateRoot(scene(), "A");
    auto& r = o.AddComponent<Runner>();
    auto selfStop = [](Runner& self) -> Task {
        co_await Wait::NextFrame();
        self.Owner().SetActive(false);
        self.Note("after");
        co_await Wait::NextFrame();
        self.Note("never");
    };
    TaskHandle h = r.StartTask(selfStop(r));
    Frames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_THAT(r.log, ElementsAre("after@0"));
}

namespace {
Task Forever(Runner& self, std::string name) {
    for (;;) {
        self.Note(name);
        co_await Wait::NextFrame();
    }
}
Task SwitchOffThenLoop(Runner& self) {
    self.Owner().SetActive(false);
    for (;;) {
        self.Note("loop");
        co_await Wait::NextFrame();
    }
}
Task AwaitInFirstStep(Runner& self) {
    co_await SwitchOffThenLoop(self);
    self.Note("parent after");
    co_await Forever(self, "parent loop");
}
} // namespace

// The stop must reach a task that has not yet been scheduled: one still in its
// first step, or a child started from there.
TEST_F(TaskTest, TaskSwitchingItsObjectOffInItsFirstStepIsStopped) {
    struct Case {
        const char* name;
        Task (*task)(Runner&);
    };
    for (const Case& c : {Case{"direct", SwitchOffThenLoop}, Case{"child", AwaitInFirstStep}}) {
        SCOPED_TRACE(c.name);
        SceneObject& o = SceneObject::CreateRoot(scene(), "A");
        auto& r = o.AddComponent<Runner>();
        TaskHandle h = r.StartTask(c.task(r));
        EXPECT_FALSE(h.IsRunning());
        o.SetActive(true);
        Frames(2);
        EXPECT_EQ(r.log.size(), 1u) << r.log.back();
        Destroy(o);
        Frames();
    }
}

TEST_F(TaskTest, StoppingATaskStopsTheChildItStartedButNotATaskItWaitsOnByHandle) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    auto skippable = [](Runner& self) -> Task {
        co_await Wait::NextFrame();
        co_await Forever(self, "typing");
    };
    TaskHandle line = r.StartTask(skippable(r));
    Frames(2); // the child starts in a later step
    r.StopTask(line);
    const auto typed = r.log.size();
    Frames(2);
    EXPECT_EQ(r.log.size(), typed);

    TaskHandle shared = r.StartTask(Forever(r, "shared"));
    auto waiter = [](TaskHandle other) -> Task { co_await other; };
    TaskHandle w = r.StartTask(waiter(shared));
    r.StopTask(w);
    Frames();
    EXPECT_TRUE(shared.IsRunning());
    EXPECT_EQ(r.log.back(), "shared@" + std::to_string(Time::frameCount() - 1));
}

TEST_F(TaskTest, ParentGoesOnInTheFrameItsChildEnds) {
    auto& r = SceneObject::CreateRoot(scene(), "A").AddComponent<Runner>();
    auto child = [](Runner& self) -> Task {
        self.Note("child");
        co_await Wait::NextFrame();
        self.Note("child end");
    };
    auto parent = [child](Runner& self) -> Task {
        co_await Wait::NextFrame();
        co_await child(self);
        self.Note("parent");
    };
    r.StartTask(parent(r));
    Frames(3);
    EXPECT_THAT(r.log, ElementsAre("child@0", "child end@1", "parent@1"));
}

// Tasks are found through their component, so a teardown costs the same per
// task however many run. The bound is far above the linear cost (also under
// the sanitizers on a busy machine) and far below a scan of every task per
// component (some 5 s).
TEST_F(TaskTest, SwitchingAwayFromManyRunningTasksStaysQuick) {
    constexpr int Objects = 30000;
    SceneManager::Get().Register("Busy", [](Scene& s) {
        SceneObject& root = SceneObject::CreateRoot(s, "Root");
        auto wait = []() -> Task { co_await Wait::Seconds(1e9); };
        for (int i = 0; i < Objects; ++i) SceneObject::Create(root, "R").AddComponent<Runner>().StartTask(wait());
    });
    SceneManager::Get().Register("Empty", [](Scene&) {});
    SceneManager::Get().LoadScene("Busy");
    Frames(2);
    SceneManager::Get().LoadScene("Empty");
    const auto begin = std::chrono::steady_clock::now();
    Frames();
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took, std::chrono::milliseconds(2000));
}
