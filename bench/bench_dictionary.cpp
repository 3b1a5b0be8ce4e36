#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"

#include <benchmark/benchmark.h>

namespace {

using tg::Dictionary;

// Loading and pairing the built-in course for one native language: the work of
// a language change in the settings and of the learner model's start-up.
void BM_SetLanguage(benchmark::State& state) {
    tg::Resources::SetRoot(tg::Build::SourceDir() / "content");
    Dictionary dictionary;
    const auto native = static_cast<Dictionary::LanguageType>(state.range(0));
    for (auto _ : state) {
        dictionary.SetLanguage("1", Dictionary::LanguageType::Japanese, native, "");
        benchmark::DoNotOptimize(dictionary.courseLessonList.data());
    }
    state.SetLabel(Dictionary::LanguageToCode(native));
}
BENCHMARK(BM_SetLanguage)
    ->Arg(static_cast<int>(Dictionary::LanguageType::English))
    ->Arg(static_cast<int>(Dictionary::LanguageType::Thai))
    ->Unit(benchmark::kMillisecond);

// A word lookup by id over the whole course, as the progress screens do per word.
void BM_GetWordById(benchmark::State& state) {
    tg::Resources::SetRoot(tg::Build::SourceDir() / "content");
    Dictionary dictionary;
    dictionary.SetLanguage("1", Dictionary::LanguageType::Japanese, Dictionary::LanguageType::English, "");
    const std::string id = dictionary.courseLessonList.back().word_list.back().id;
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.GetWordById(Dictionary::SourceType::Course, id));
}
BENCHMARK(BM_GetWordById);

} // namespace
