// The level map of Learn over the built-in course, headless at 1080×1920 with
// drawing: a first visit (rows made) and a later one (the kept rows moved
// back), each from the load to its first frame, and a frame of the open map.
#include "HeadlessUi.h"
#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/levelmap/LevelMapScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tg;

struct MapBench {
    MapBench() : ui{true} {
        std::filesystem::create_directories(data);
        DataFolder::SetPath(data);
        Build::SetDebug(true);
        Resources::AddRoot(tg::Build::GeneratedDir());
        Profile& profile = Profile::instance();
        profile.isFirstTimeStart = false;
        for (const char* name : {LevelMap::LessonExamTutorialName, LevelMap::StartLessonTutorialName,
                                 LevelMap::StartExamTutorialName, LevelMap::ManageNotificationsTutorialName})
            profile.MarkTutorialAsCompleted(name);
        SceneManager::Get().Register(LevelMap::SceneName, LevelMapScene::Build);
        SceneManager::Get().Register("Main", [](Scene& scene) { SceneObject::CreateRoot(scene, "Home"); });
    }
    ~MapBench() {
        Build::SetDebug(false);
        std::filesystem::remove_all(data);
    }
    static void Visit(const char* scene) {
        SceneManager::Get().LoadScene(scene);
        bench::HeadlessUi::Frame();
    }
    // The kept rows go, so that the next visit makes them again.
    static void ForgetRows() {
        if (SceneObject* cache = SceneManager::Get().PersistentScene().Find(LevelMap::CacheName)) Destroy(*cache);
        bench::HeadlessUi::Frame();
    }

    std::filesystem::path data = std::filesystem::temp_directory_path() / "tangocho-bench-levelmap";
    bench::HeadlessUi ui;
};

void BM_LevelMapFirstVisit(benchmark::State& state) {
    MapBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        MapBench::Visit("Main");
        MapBench::ForgetRows();
        state.ResumeTiming();
        MapBench::Visit(LevelMap::SceneName);
    }
}
BENCHMARK(BM_LevelMapFirstVisit)->Unit(benchmark::kMillisecond);

void BM_LevelMapLaterVisit(benchmark::State& state) {
    MapBench bench;
    MapBench::Visit(LevelMap::SceneName);
    for (auto _ : state) {
        state.PauseTiming();
        MapBench::Visit("Main");
        state.ResumeTiming();
        MapBench::Visit(LevelMap::SceneName);
    }
}
BENCHMARK(BM_LevelMapLaterVisit)->Unit(benchmark::kMillisecond);

void BM_LevelMapFrame(benchmark::State& state) {
    MapBench bench;
    MapBench::Visit(LevelMap::SceneName);
    for (int i = 0; i < 120; ++i) bench::HeadlessUi::Frame();
    for (auto _ : state) bench::HeadlessUi::Frame();
}
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMillisecond);

} // namespace
