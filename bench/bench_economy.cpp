// The economy's figures on a headless 1080×1920 software renderer with the
// shipped content: a report into the achievement counters over the whole
// table (target: under 5 µs), the scene "Achievements" up to its first drawn
// frame (under 30 ms), and one encrypted save of "achivement.crypt" and of
// "adstats.crypt" (each under 2 ms).
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementTemplates.h"
#include "platform/core/DataFolder.h"
#include "shell/achievements/AchievementsScene.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdTemplates.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace tg;
using AchievementSystem::AchievementManager;
using AchievementSystem::eStepType;

// A learner of its own in a data folder of its own, with release saves.
class EconomyScene {
public:
    EconomyScene() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-economy") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        SaveManager::SetKeys("bench-save-key-0123456789abcdefgh", "");
        Profile::instance();
    }
    ~EconomyScene() { std::filesystem::remove_all(data_); }

private:
    bench::HeadlessUi ui_{true};
    std::filesystem::path data_;
};

// Reports that complete nothing: the walk over all 28 achievements every time.
void BM_AchievementUpdateStep(benchmark::State& state) {
    EconomyScene scene;
    AchievementManager& manager =
        AchievementSystem::AchievementTemplates::AddAchievementManager(bench::HeadlessUi::MakeCanvas());
    for (auto _ : state) {
        manager.UpdateStep(eStepType::LessonCorrectAnswer, 1);
        manager.UpdateStep(eStepType::TotalWordsMastered, 42);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AchievementUpdateStep)->Unit(benchmark::kNanosecond);

void BM_AchievementsFirstFrame(benchmark::State& state) {
    EconomyScene scene;
    SceneManager::Get().Register("Achievements", AchievementsScene::Build);
    SceneManager::Get().Register("Empty", [](Scene&) {});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SceneManager::Get().LoadScene("Achievements");
        bench::HeadlessUi::Frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SceneManager::Get().LoadScene("Empty");
        bench::HeadlessUi::Frame();
    }
}
BENCHMARK(BM_AchievementsFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SaveAchievements(benchmark::State& state) {
    EconomyScene scene;
    AchievementManager& manager =
        AchievementSystem::AchievementTemplates::AddAchievementManager(bench::HeadlessUi::MakeCanvas());
    for (auto _ : state) manager.Save();
}
BENCHMARK(BM_SaveAchievements)->Unit(benchmark::kMicrosecond);

void BM_SaveAdStats(benchmark::State& state) {
    EconomyScene scene;
    AdSystem::AdTemplates::AddAdManager(SceneManager::Get().ActiveScene());
    AdSystem::AdManager& ads = *AdSystem::AdManager::instance;
    for (int i = 0; i < 50; ++i) ads.usageStats().LogAdWatch("dev-double-reward-coin-unit");
    for (auto _ : state) SaveManager::Save(AdSystem::AdStatsSaveFile::instance(), &ads);
}
BENCHMARK(BM_SaveAdStats)->Unit(benchmark::kMicrosecond);

} // namespace
