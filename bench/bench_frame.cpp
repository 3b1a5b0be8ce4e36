// A headless frame of a busy scene: 2,000 active objects, each with a component
// that updates and a running tween, with the UI layout step and no drawing;
// and the same frame with each object showing a 40×14 plain-colour image, 200
// labels among them, drawn on a 1080×1920 software renderer. The bare frame is
// the floor of the drawn one. Then the home screen, unchanged from frame to
// frame, and the same with a skill level changing every frame. Also the frame that
// switches away from 4,000 objects with a running task each (target: under 1 ms).
#include "HeadlessUi.h"
#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/home/Main.h"
#include "shell/home/MainScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tg;

// Sways around the place its column laid it out at. The first layout comes
// after the first frame's updates, so the tween starts in the second.
struct Spinner : Component {
    float angle = 0;
    int updates = 0;
    void Update() override {
        angle += 1;
        if (++updates != 2) return;
        Tween::To(this, [this] { return Transform().anchoredPosition; },
                  [this](Vector2 p) { Transform().anchoredPosition = p; }, Vector2{20, -10}, 2.0f)
            ->SetRelative()
            ->SetLoops(-1, LoopType::Yoyo);
    }
};

// Twenty laid-out columns of a hundred rows.
void BuildRows(SceneObject& canvas, bool drawn) {
    for (int c = 0; c < 20; ++c) {
        SceneObject& column = SceneObject::Create(canvas, "Column");
        column.Transform().SetSize({54, 1920});
        column.Transform().anchoredPosition = {-513.f + 54 * c, 0};
        // The rows keep their own 40×14: the column places them, one under another.
        auto& layout = column.AddComponent<VerticalLayoutGroup>();
        layout.childControlWidth = layout.childControlHeight = false;
        layout.childForceExpandWidth = layout.childForceExpandHeight = false;
        for (int r = 0; r < 100; ++r) {
            SceneObject& row = SceneObject::Create(column, "Row");
            row.AddComponent<Spinner>();
            if (!drawn) continue;
            row.Transform().SetSize({40, 14});
            row.AddComponent<Image>().color = Color::Rgba(40 + 2 * r, 200 - 9 * c, 120);
            if (r % 10 == 0) {
                SceneObject& label = SceneObject::Create(row, "Label");
                label.Transform().SetSize({54, 14});
                Text& text = label.AddComponent<Text>();
                text.text = std::to_string(c * 100 + r);
                text.fontSize = 12;
            }
        }
    }
}

void Frames(benchmark::State& state, bool drawn) {
    bench::HeadlessUi ui{drawn};
    BuildRows(bench::HeadlessUi::MakeCanvas(), drawn);
    bench::HeadlessUi::Frame(); // Starts, first layout and the labels' first runs
    for (auto _ : state) bench::HeadlessUi::Frame();
}

void BM_HeadlessFrame2000(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_HeadlessFrame2000)->Unit(benchmark::kMillisecond);

void BM_DrawnFrame2000(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_DrawnFrame2000)->Unit(benchmark::kMillisecond);

// Over an empty data folder of plain files: the screen's managers read their
// settings, and there is no key to read ciphered ones.
void HomeFrames(benchmark::State& state, bool changing) {
    const auto data = std::filesystem::temp_directory_path() / "tangocho-bench-home";
    std::filesystem::create_directories(data);
    DataFolder::SetPath(data);
    Build::SetDebug(true);
    bench::HeadlessUi ui{true};
    // A returning learner's home: no setup, no tour.
    Profile::instance().isFirstTimeStart = false;
    Profile::instance().MarkTutorialAsCompleted(Main::BasicTutorialName);
    MainScene::Build(SceneManager::Get().ActiveScene());
    // Past the skill bars' tweens, which run for the first seconds of a visit.
    for (int i = 0; i < 300; ++i) bench::HeadlessUi::Frame();
    Text* level = SceneManager::Get().ActiveScene().Find("Canvas/Main/LearnCard/Level")->GetComponent<Text>();
    int n = 0;
    for (auto _ : state) {
        if (changing) level->text = (++n % 2) ? "12" : "1";
        bench::HeadlessUi::Frame();
    }
    Build::SetDebug(false);
    std::filesystem::remove_all(data);
}

void BM_HomeScreenUnchanged(benchmark::State& state) { HomeFrames(state, false); }
BENCHMARK(BM_HomeScreenUnchanged)->Unit(benchmark::kMillisecond);

void BM_HomeScreenChanging(benchmark::State& state) { HomeFrames(state, true); }
BENCHMARK(BM_HomeScreenChanging)->Unit(benchmark::kMillisecond);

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
