// The lesson screens on a headless 1080×1920 renderer with the shipped
// dictionary and word bundles, effects off: a card transition (onNext to the
// next card open; target under 5 ms), the start of a 36-word run (target under
// 2 ms) and the next-lesson choice over the whole course (target under 1 ms).
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "lessons/AnswerList.h"
#include "lessons/Learn.h"
#include "lessons/NextLessonChoice.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tg;

class LessonBench {
public:
    LessonBench() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-lessons") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", "");
        Resources::AddRoot(tg::Build::GeneratedDir());
        Profile& profile = Profile::instance();
        profile.effects.animateAnswer = profile.effects.animateQuestion = profile.effects.questionDelay = false;
        for (int lesson = 1; words.size() < 36; ++lesson)
            for (const auto& word : Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, lesson).word_list) {
                if (words.size() == 36) break;
                words.push_back(word.id);
                WordProgress record = profile.GetWordProgress(Profile::SkillType::Learn, word.id);
                record.history = {1, 1, 1, 1, 1}; // known: six cards' worth of work, four shown
                profile.SetWordProgress(Profile::SkillType::Learn, word.id, record);
            }
    }
    ~LessonBench() { std::filesystem::remove_all(data_); }

    std::vector<std::string> words;

private:
    bench::HeadlessUi ui_{false};
    std::filesystem::path data_;
};

LessonBench& Bench() {
    static LessonBench bench;
    return bench;
}

void RegisterLearn() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneManager::Get().Register(Learn::SceneName, Learn::Build);
}

void BM_CardTransition(benchmark::State& state) {
    LessonBench& bench = Bench();
    RegisterLearn();
    Lesson::wordIdList = bench.words;
    SceneManager::Get().LoadScene(Learn::SceneName);
    // The lesson an earlier run of this benchmark opened is still the instance
    // until the next frame replaces its scene.
    bench::HeadlessUi::Frame();
    for (int i = 0; i < 20 && (!Lesson::instance || Lesson::instance->cardState() != Lesson::CardState::Open); ++i)
        bench::HeadlessUi::Frame();
    if (!Lesson::instance || Lesson::instance->cardState() != Lesson::CardState::Open) {
        state.SkipWithError("the first card did not open");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Lesson& lesson = *Lesson::instance;
        AnswerList& grid = *lesson.answerListControler;
        grid.AnswerHelp(false); // the word comes back: the run never ends
        state.ResumeTiming();
        grid.onNext.Invoke(Lesson::AnswerType::Help, 1);
        while (lesson.cardState() != Lesson::CardState::Open) {
            bench::HeadlessUi::Frame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CardTransition)->Unit(benchmark::kMillisecond);

void BM_Start36WordRun(benchmark::State& state) {
    LessonBench& bench = Bench();
    RegisterLearn();
    for (auto _ : state) {
        state.PauseTiming();
        Lesson::wordIdList = bench.words;
        SceneManager::Get().LoadScene(Learn::SceneName); // built at once; it starts in the next frame
        state.ResumeTiming();
        bench::HeadlessUi::Frame();
        benchmark::DoNotOptimize(Lesson::instance->totalQuestion);
    }
}
// Each iteration builds a whole scene first, so a few suffice.
BENCHMARK(BM_Start36WordRun)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SelectNextLessonId(benchmark::State& state) {
    Bench();
    Profile& profile = Profile::instance();
    profile.SetUserLevel(Profile::SkillType::Learn, Dictionary::instance().GetMaxLevel());
    for (auto _ : state) benchmark::DoNotOptimize(NextLessonChoice::SelectNextLessonId(Profile::SkillType::Learn, 1, 1));
}
BENCHMARK(BM_SelectNextLessonId)->Unit(benchmark::kMicrosecond);

} // namespace
