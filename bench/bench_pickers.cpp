// The custom-lesson word pickers over a well-used skill: 5,000 word records,
// every one still in a course dictionary of 500 lessons, with long favourite
// and random histories. Target: each picker under 1 ms.
#include "WellUsedSkill.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tg;
namespace fs = std::filesystem;
using Skill = Profile::SkillType;

// Times each picker as a lambda handed to Run, which fetches the profile through Shared() and
// reports how many ids came back. The first Shared() call constructs Setup, so folder, content
// root, key and log sink are in place before profile() fills the dictionary and the records. Later
// calls return the same profile by non-const reference, so whatever a picker changes in it stays
// for the benchmarks that follow. The profile is created after Setup and so destroyed before it,
// and the folder goes last.
struct Setup {
    fs::path folder;

    Setup() {
        char pattern[] = "/tmp/tangocho-bench-pickers-XXXXXX";
        folder = ::mkdtemp(pattern);
        DataFolder::SetPath(folder);
        Resources::SetRoot(fs::path(__FILE__).parent_path().parent_path() / "content");
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", "");
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~Setup() { fs::remove_all(folder); }

    Profile& profile() {
        static Profile profile;
        // The comma operator runs both fills in order and yields true, so initialising this static
        // does the work exactly once, on the first call.
        static const bool filled = (bench::FillWellUsedDictionary(), bench::FillWellUsedProfile(profile), true);
        (void)filled;
        return profile;
    }
};

Profile& Shared() {
    static Setup setup;
    return setup.profile();
}

// Pick may return any type that has size(). The count kept is that of the last pass; it shows in
// the report when a picker came back empty and its time therefore means little.
template <class Pick>
void Run(benchmark::State& state, Pick pick) {
    Profile& profile = Shared();
    std::size_t picked = 0;
    for (auto _ : state) {
        auto result = pick(profile);
        picked = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["picked"] = static_cast<double>(picked);
}

void BM_GetOldWordIdList(benchmark::State& state) {
    // range(0) is the number given to Arg at the registration below, so each Arg is reported as a
    // benchmark of its own.
    const int limit = static_cast<int>(state.range(0));
    Run(state, [limit](Profile& p) { return p.GetOldWordIdList(Skill::Learn, limit); });
}
BENCHMARK(BM_GetOldWordIdList)->Arg(24)->Arg(200)->Arg(-1)->Unit(benchmark::kMicrosecond);

void BM_GetFavoriteWordIdList(benchmark::State& state) {
    const int limit = static_cast<int>(state.range(0));
    Run(state, [limit](Profile& p) { return p.GetFavoriteWordIdList(Skill::Learn, limit); });
}
BENCHMARK(BM_GetFavoriteWordIdList)->Arg(24)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_GetRandomWordIdList(benchmark::State& state) {
    Run(state, [](Profile& p) { return p.GetRandomWordIdList(Skill::Learn, 24); });
}
BENCHMARK(BM_GetRandomWordIdList)->Unit(benchmark::kMicrosecond);

void BM_GetMistakesWordIdList(benchmark::State& state) {
    Run(state, [](Profile& p) { return p.GetMistakesWordIdList(Skill::Learn, 0); });
}
BENCHMARK(BM_GetMistakesWordIdList)->Unit(benchmark::kMicrosecond);

void BM_GetDifficultWordIdList(benchmark::State& state) {
    Run(state, [](Profile& p) { return p.GetDifficultWordIdList(Skill::Learn, 0); });
}
BENCHMARK(BM_GetDifficultWordIdList)->Unit(benchmark::kMicrosecond);

void BM_RemoveUnexistingWord(benchmark::State& state) {
    // Covers the first skill's records only, not all three lists.
    Run(state, [](Profile& p) { return p.RemoveUnexistingWord(p.wordProgress.list[0].wordList); });
}
BENCHMARK(BM_RemoveUnexistingWord)->Unit(benchmark::kMicrosecond);

void BM_GetSkillScore(benchmark::State& state) {
    Profile& profile = Shared();
    // Calls the profile directly instead of through Run, so this row has no picked counter.
    for (auto _ : state) benchmark::DoNotOptimize(profile.GetSkillScore({Skill::Learn, Skill::Listen, Skill::Write}));
}
BENCHMARK(BM_GetSkillScore)->Unit(benchmark::kMicrosecond);

} // namespace
