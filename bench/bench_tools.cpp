// The work behind three makers' and background moments on a headless
// 1080×1920 renderer with the shipped translations: the reminders scheduled
// when the application loses focus, notifications.json included (target:
// under 5 ms); F12's screenshot written as PNG (under 200 ms); the font tool's
// character list over all content with the font chain's check (under 2 s).
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/notifications/NotificationManager.h"
#include "platform/core/DataFolder.h"
#include "settings/developer/ScreenshotManager.h"
#include "tools/fontchars/FontManagerScriptableObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tg;

// A data folder of its own, so the screenshots land beside it in the same place.
class BenchFolder {
public:
    BenchFolder() : root_(std::filesystem::temp_directory_path() / "tangocho-bench-tools") {
        std::filesystem::create_directories(root_ / "data");
        DataFolder::SetPath(root_ / "data");
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", "");
    }
    ~BenchFolder() { std::filesystem::remove_all(root_); }

private:
    std::filesystem::path root_;
};

void BM_ScheduleOnFocusLoss(benchmark::State& state) {
    BenchFolder folder;
    bench::HeadlessUi ui{false};
    Profile& profile = Profile::instance();
    profile.notification = {true, true, true, true, true};
    profile.energy = 0; // the full-energy reminder too
    NotificationManager& manager = NotificationManager::Create(SceneManager::Get().ActiveScene());
    bench::HeadlessUi::Frame();
    for (auto _ : state) manager.OnApplicationFocus(false);
}
BENCHMARK(BM_ScheduleOnFocusLoss)->Unit(benchmark::kMillisecond);

void BM_ScreenshotF12(benchmark::State& state) {
    BenchFolder folder;
    bench::HeadlessUi ui{true};
    bench::HeadlessUi::MakeCanvas();
    bench::HeadlessUi::Frame();
    for (auto _ : state) benchmark::DoNotOptimize(ScreenshotManager::TakeScreenshot());
}
BENCHMARK(BM_ScreenshotF12)->Unit(benchmark::kMillisecond);

void BM_FontCharacterCheck(benchmark::State& state) {
    const std::filesystem::path content = Build::SourceDir() / "content";
    bench::HeadlessUi ui{false}; // the shipped translations
    FontManagerScriptableObject tool = FontManagerScriptableObject::OverContent(content);
    for (auto _ : state) benchmark::DoNotOptimize(tool.CheckFontAsset());
}
BENCHMARK(BM_FontCharacterCheck)->Unit(benchmark::kMillisecond);

} // namespace
