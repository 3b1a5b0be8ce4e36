// The true-or-false game over the shipped dictionary and word bundles: one
// frame while a card waits and the bar drains, and the frames from an answer
// to the next card (target: a game frame under 2 ms). Frames are laid out but
// not drawn, as in the other screen benchmarks: the software rasterizer's cost
// is the same for every screen and a device's GPU does it instead.
#include "ScreenBench.h"

#include "data/Profile.h"
#include "platform/engine/Scene.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/truefalse/TrueFalse.h"
#include "trainers/truefalse/TrueFalseScene.h"

#include <benchmark/benchmark.h>


namespace {

using namespace tg;
using bench::Clock;
using bench::Milliseconds;

class GameScene {
public:
    GameScene() {
        Profile::instance().MarkTutorialAsCompleted(TrueFalse::TutorialName);
        SceneManager::Get().Register(TrueFalse::SceneName, TrueFalseScene::Build);
        SceneManager::Get().LoadScene(TrueFalse::SceneName);
        bench::HeadlessUi::Frame();
        game = SceneManager::Get().ActiveScene().Find("Canvas/TrueFalse")->GetComponent<TrueFalse>();
        WaitForCard();
    }

    bool CardOpen() const { return game->buttonTrue->interactable(); }
    // Frames until the next card waits: how many, and the longest in ms.
    std::pair<int, double> WaitForCard() {
        return bench::FramesUntil([this] { return CardOpen(); }, 600);
    }

    TrueFalse* game = nullptr;

private:
    bench::HeadlessUi ui_{false};
    bench::BenchDataFolder data_{"true-false"};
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
