// A headless frame of a busy scene: 2,000 active objects, each with a component
// that updates and a running tween, with the UI layout step and no drawing; and
// the frame that switches away from 4,000 objects with a running task each
// (target: under 1 ms).
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tg;

struct Spinner : Component {
    float angle = 0;
    void Start() override {
        Tween::To(this, [this] { return Transform().anchoredPosition; },
                  [this](Vector2 p) { Transform().anchoredPosition = p; }, Vector2{200, 100}, 2.0f)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    void Update() override { angle += 1; }
};

class FrameBackend : public IFrameBackend {
public:
    bool PollEvents() override { return true; }
    void LayoutAndDraw() override { UiSystem::Get().Layout(); }
};

void BM_HeadlessFrame2000(benchmark::State& state) {
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetScreenSize({1080, 1920});
    FrameBackend backend;
    engine.SetBackend(&backend);
    Scene& scene = SceneManager::Get().ActiveScene();
    SceneObject& root = SceneObject::CreateRoot(scene, "Canvas");
    root.AddComponent<Canvas>();
    // Twenty laid-out columns of a hundred rows.
    for (int c = 0; c < 20; ++c) {
        SceneObject& column = SceneObject::Create(root, "Column");
        column.AddComponent<VerticalLayoutGroup>();
        for (int r = 0; r < 100; ++r) SceneObject::Create(column, "Row").AddComponent<Spinner>();
    }
    engine.RunFrame(1.0 / 60); // Starts and first layout
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    engine.SetBackend(nullptr);
    engine.Reset();
}
BENCHMARK(BM_HeadlessFrame2000)->Unit(benchmark::kMillisecond);

struct Waiter : Component {};

void BM_SwitchAwayFrom4000Tasks(benchmark::State& state) {
    Engine& engine = Engine::Get();
    engine.Reset();
    SceneManager& scenes = SceneManager::Get();
    scenes.Register("Busy", [](Scene& scene) {
        SceneObject& root = SceneObject::CreateRoot(scene, "Root");
        auto wait = []() -> Task { co_await Wait::Seconds(1e9); };
        for (int i = 0; i < 4000; ++i) SceneObject::Create(root, "Waiter").AddComponent<Waiter>().StartTask(wait());
    });
    scenes.Register("Empty", [](Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        scenes.LoadScene("Busy");
        engine.RunFrame(1.0 / 60);
        engine.RunFrame(1.0 / 60);
        scenes.LoadScene("Empty");
        state.ResumeTiming();
        engine.RunFrame(1.0 / 60);
    }
    engine.Reset();
}
BENCHMARK(BM_SwitchAwayFrom4000Tasks)->Unit(benchmark::kMillisecond);

} // namespace
