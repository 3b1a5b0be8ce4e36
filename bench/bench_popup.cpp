// Opening the pause card from its template (CreateInstance and Show; target:
// under 2 ms), and a frame drawn with it open, on a headless 1080×1920
// software renderer with the shipped translations.
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "platform/core/DataFolder.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/GamePausedPopup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace tg;

// A canvas with an empty popup layer, drawn once, over a learner of its own.
class PopupScene {
public:
    PopupScene() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-popup") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        Profile::instance(); // loaded before, as at any popup's opening
        layer = &SceneObject::Create(bench::HeadlessUi::MakeCanvas(), "PopupLayer");
        layer->Transform().Stretch();
        bench::HeadlessUi::Frame();
    }
    ~PopupScene() { std::filesystem::remove_all(data_); }

    SceneObject* layer = nullptr;
    const Template popupTemplate = FrameTemplates::GamePausedPopup();

private:
    bench::HeadlessUi ui_{true};
    std::filesystem::path data_;
};

// Timed by hand around the opening alone: pausing the benchmark's timer around
// each closing frame costs more than the frame and made the run take minutes.
void BM_OpenPausePopup(benchmark::State& state) {
    PopupScene scene;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GamePausedPopup::CreateInstance(scene.popupTemplate, *scene.layer).Show();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Destroy(GamePausedPopup::instance->Owner());
        bench::HeadlessUi::Frame();
    }
}
BENCHMARK(BM_OpenPausePopup)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_FrameWithPausePopup(benchmark::State& state) {
    PopupScene scene;
    GamePausedPopup::CreateInstance(scene.popupTemplate, *scene.layer).Show();
    bench::HeadlessUi::Frame();
    for (auto _ : state) bench::HeadlessUi::Frame();
}
BENCHMARK(BM_FrameWithPausePopup)->Unit(benchmark::kMillisecond);

} // namespace
