// The start and custom-lesson popups on a headless 1080×1920 renderer, effects
// off: the exam start card at the top level over the whole shipped course
// (target under 2 ms), the custom-lesson picker over 5,000 word records (under
// 10 ms), and four leaderboard rows filled (under 0.5 ms).
#include "HeadlessUi.h"
#include "WellUsedSkill.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "lessons/CustomArt.h"
#include "lessons/CustomLessonPopup.h"
#include "lessons/StartArt.h"
#include "lessons/StartExamPopup.h"
#include "lessons/StartLessonPopup.h"
#include "lessons/UserTopPanel.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "shell/neighbours/UserTop.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tg;
using Skill = Profile::SkillType;

// Three benchmarks share one headless interface, profile and data folder, which are set up on
// first use and kept until the process exits. Each benchmark call makes its own canvas, builds a
// popup on it, times the work in the loop and destroys the canvas afterwards. The two popup
// benchmarks time Show through a common loop, while the leaderboard one refills the rows of a
// popup that stays open. Changes to the profile and dictionary carry over from one benchmark to
// the next, so their order matters.
class StartBench {
public:
    StartBench() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-start") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", "");
        Resources::AddRoot(Build::GeneratedDir());
        Profile& profile = Profile::instance();
        profile.effects.animateAnswer = profile.effects.animateQuestion = profile.effects.questionDelay = false;
    }
    ~StartBench() { std::filesystem::remove_all(data_); }

private:
    // Declared before data_, so it exists before the constructor body runs; the destructor body
    // removes the folder while it is still alive.
    bench::HeadlessUi ui_{false};
    std::filesystem::path data_;
};

// The function-local static is built by the first call alone; later calls change nothing, so
// settings made by a benchmark persist.
StartBench& Bench() {
    static StartBench bench;
    return bench;
}

// Each Show runs on a hidden popup, as the map opens it.
template <class Popup, class ShowIt>
void ShowHidden(benchmark::State& state, Popup& popup, ShowIt show) {
    for (auto _ : state) {
        show(popup);
        // Hiding the popup and running a frame stay off the clock, so the figure covers Show
        // alone.
        state.PauseTiming();
        popup.Hide();
        bench::HeadlessUi::Frame();
        state.ResumeTiming();
    }
}

void BM_StartExamPopupShowAtTheTopLevel(benchmark::State& state) {
    Bench();
    // Read from the dictionary rather than fixed, so the level follows the course; the profile is
    // then raised to the same level that Show is given.
    const int top = Dictionary::instance().GetMaxLevel();
    Profile::instance().SetUserLevel(Skill::Learn, top);
    SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
    StartExamPopup& popup = StartExamPopup::CreateInstance(StartArt::StartExamPopup(), canvas);
    ShowHidden(state, popup, [top](StartExamPopup& p) { p.Show(Skill::Learn, top, 0); });
    Destroy(canvas);
    bench::HeadlessUi::Frame();
}
BENCHMARK(BM_StartExamPopupShowAtTheTopLevel)->Unit(benchmark::kMillisecond);

void BM_FourLeaderboardRows(benchmark::State& state) {
    Bench();
    SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
    StartLessonPopup& popup = StartLessonPopup::CreateInstance(StartArt::StartLessonPopup(), canvas);
    // Opened once before the loop, so the timing holds only the refilling of the same four rows.
    popup.Show(Skill::Learn, 1, 1);
    bench::HeadlessUi::Frame();
    const std::vector<UserTop> rows = {
        {1, "a", "Akiko", 98765}, {2, "b", "Boris", 54321}, {3, "me", "Me", 12345}, {4, "d", "Dana", 999}};
    for (auto _ : state) popup.userTop->ShowUserTopList(rows);
    Destroy(canvas);
    bench::HeadlessUi::Frame();
}
BENCHMARK(BM_FourLeaderboardRows)->Unit(benchmark::kMicrosecond);

// Last: it replaces the shipped course with the well-used one.
void BM_CustomLessonPopupShowOver5000Words(benchmark::State& state) {
    Bench();
    // The library may call this function several times while it settles the iteration count; the
    // static's comma expression runs both fills on the first call only and then yields true.
    static const bool filled = (bench::FillWellUsedDictionary(), bench::FillWellUsedProfile(Profile::instance()), true);
    (void)filled;
    SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
    CustomLessonPopup& popup = CustomLessonPopup::CreateInstance(CustomArt::CustomLessonPopup(), canvas);
    ShowHidden(state, popup, [](CustomLessonPopup& p) { p.Show(Skill::Learn); });
    Destroy(canvas);
    bench::HeadlessUi::Frame();
}
BENCHMARK(BM_CustomLessonPopupShowOver5000Words)->Unit(benchmark::kMillisecond);

} // namespace
