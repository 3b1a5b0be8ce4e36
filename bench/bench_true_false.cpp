// The true-or-false game over the shipped dictionary and word bundles: one
// frame while a card waits and the bar drains, and the frames from an answer
// to the next card (target: a game frame under 2 ms). Frames are laid out but
// not drawn, as in the other screen benchmarks: the software rasterizer's cost
// is the same for every screen and a device's GPU does it instead.
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/truefalse/TrueFalse.h"
#include "trainers/truefalse/TrueFalseScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

using namespace tg;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

class GameScene {
public:
    GameScene() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-true-false") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        Resources::AddRoot(tg::Build::GeneratedDir());
        Profile::instance().MarkTutorialAsCompleted(TrueFalse::TutorialName);
        SceneManager::Get().Register(TrueFalse::SceneName, TrueFalseScene::Build);
        SceneManager::Get().LoadScene(TrueFalse::SceneName);
        bench::HeadlessUi::Frame();
        game = SceneManager::Get().ActiveScene().Find("Canvas/TrueFalse")->GetComponent<TrueFalse>();
        WaitForCard();
    }
    ~GameScene() { std::filesystem::remove_all(data_); }

    bool CardOpen() const { return game->buttonTrue->interactable(); }
    // Frames until the next card waits: how many, and the longest in ms.
    std::pair<int, double> WaitForCard() {
        int frames = 0;
        double longest = 0;
        do {
            const auto start = Clock::now();
            bench::HeadlessUi::Frame();
            longest = std::max(longest, Milliseconds(start));
            ++frames;
        } while (!CardOpen() && frames < 600);
        return {frames, longest};
    }

    TrueFalse* game = nullptr;

private:
    bench::HeadlessUi ui_{false};
    std::filesystem::path data_;
};

void BM_WaitingFrame(benchmark::State& state) {
    GameScene scene;
    for (auto _ : state) bench::HeadlessUi::Frame();
}
BENCHMARK(BM_WaitingFrame)->Unit(benchmark::kMicrosecond);

void BM_AnswerToNextCard(benchmark::State& state) {
    GameScene scene;
    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (scene.game->isCardCorrect) scene.game->OnCardTrue();
        else scene.game->OnCardFalse();
        const double answer = Milliseconds(start);
        const auto [n, frame] = scene.WaitForCard();
        longest = std::max({longest, answer, frame});
        frames = n;
        state.SetIterationTime(Milliseconds(start) / 1000 / n);
    }
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_AnswerToNextCard)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20);

} // namespace
