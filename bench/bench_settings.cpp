// The settings screen on a headless 1080×1920 software renderer with the
// shipped translations: building the scene with its fifteen popups (target:
// under 30 ms), opening the language popup's 22 rows (2 ms), laying out a
// month of the calendar (0.5 ms) and a language change with its switch and
// dictionary reload (10 ms).
#include "HeadlessUi.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "settings/DateOfBirthSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace tg;
using settings::Settings;

// A menu-mode learner over the shipped content, in a data folder of its own.
class SettingsBench {
public:
    SettingsBench() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-settings") {
        std::filesystem::remove_all(data_); // what an earlier run left
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        Resources::AddRoot(tg::Build::GeneratedDir());
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", ""); // a language change saves
        Profile& profile = Profile::instance();
        profile.isFirstTimeStart = false;
        SceneManager::Get().Register(Settings::SceneName, settings::SettingsScene::Build);
        SceneManager::Get().Register("Empty", [](Scene&) {});
    }
    void Load() {
        SceneManager::Get().LoadScene(Settings::SceneName);
        bench::HeadlessUi::Frame();
        bench::HeadlessUi::Frame();
    }

private:
    bench::HeadlessUi ui_{true};
    std::filesystem::path data_;
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BuildSettingsScene(benchmark::State& state) {
    SettingsBench bench;
    bench.Load();
    for (auto _ : state) {
        SceneManager::Get().LoadScene("Empty");
        bench::HeadlessUi::Frame();
        const auto start = std::chrono::steady_clock::now();
        SceneManager::Get().LoadScene(Settings::SceneName);
        bench::HeadlessUi::Frame(); // the builder and the popups' creation
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_BuildSettingsScene)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenLanguagePopup(benchmark::State& state) {
    SettingsBench bench;
    bench.Load();
    settings::LanguageSettings& popup = *settings::LanguageSettings::instance;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        popup.Show();
        state.SetIterationTime(Seconds(start));
        popup.Owner().SetActive(false); // closed without storing
        bench::HeadlessUi::Frame();
    }
}
BENCHMARK(BM_OpenLanguagePopup)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_LayoutMonth(benchmark::State& state) {
    SettingsBench bench;
    bench.Load();
    settings::DateOfBirthSettings& calendar = *settings::DateOfBirthSettings::instance;
    int month = 0;
    for (auto _ : state) {
        calendar.selectedMonth = month++ % 12 + 1;
        calendar.LayoutMonth();
    }
}
BENCHMARK(BM_LayoutMonth)->Unit(benchmark::kMicrosecond);

void BM_LanguageChange(benchmark::State& state) {
    SettingsBench bench;
    bench.Load();
    Settings& screen = *SceneManager::Get().ActiveScene().Find("Canvas/Settings")->GetComponent<Settings>();
    screen.row(Settings::Row::Language).changeButton->onClick.Invoke(); // connects the reaction
    settings::LanguageSettings& popup = *settings::LanguageSettings::instance;
    bool greek = false;
    for (auto _ : state) {
        greek = !greek;
        popup.SetValue(greek ? "Greek" : "English", true);
        const auto start = std::chrono::steady_clock::now();
        popup.Hide(); // stores, saves, switches the language and reloads the dictionaries
        state.SetIterationTime(Seconds(start));
        popup.Show();
    }
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
