#include "data/Dictionary.h"
#include "data/RemoteValues.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/Utf.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using tg::Dictionary;
using tg::DictionaryWord;

Dictionary& Loaded() {
    static Dictionary dictionary = [] {
        tg::Resources::SetRoot(tg::Build::SourceDir() / "content");
        Dictionary loaded;
        loaded.SetLanguage("1", Dictionary::LanguageType::Japanese, Dictionary::LanguageType::English, "");
        return loaded;
    }();
    return dictionary;
}

// The words of the first `lessons` lessons of both lists, as a lesson screen
// gathers them for its run.
void Gather(int lessons, std::vector<DictionaryWord>& course, std::vector<DictionaryWord>& native) {
    Dictionary& dictionary = Loaded();
    for (int i = 0; i < lessons && i < static_cast<int>(dictionary.courseLessonList.size()); ++i) {
        const auto& lesson = dictionary.courseLessonList[static_cast<std::size_t>(i)];
        course.insert(course.end(), lesson.word_list.begin(), lesson.word_list.end());
        const auto nativeLesson = dictionary.GetLessonById(Dictionary::SourceType::Native, lesson.id);
        native.insert(native.end(), nativeLesson.word_list.begin(), nativeLesson.word_list.end());
    }
}

// Three wrong answers for one card (four answer cards), the question moving
// through the run's words. Arguments: lessons in the run (1000: the whole
// course, as a custom run over every word may gather), "answers_same_pos".
void BM_GetAnswerWordIdList(benchmark::State& state) {
    std::vector<DictionaryWord> course, native;
    Gather(static_cast<int>(state.range(0)), course, native);
    if (state.range(1))
        tg::RemoteValues::Install({[] { return true; }, [](std::string_view) { return std::string("true"); }});
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string id = native[next++ % native.size()].id;
        benchmark::DoNotOptimize(Dictionary::GetAnswerWordIdList(course, native, id, 3));
    }
    tg::RemoteValues::Install({});
    state.SetLabel(std::to_string(course.size()) + " words");
}
BENCHMARK(BM_GetAnswerWordIdList)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({8, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

// A word of `length` characters strung from the course's kana; 24 fits the
// tile board as it is, longer words are joined down to 24 tiles.
void BM_WordToSyllableList(benchmark::State& state) {
    Dictionary& dictionary = Loaded();
    const auto length = static_cast<std::size_t>(state.range(0));
    std::string word;
    for (const auto& lesson : dictionary.courseLessonList)
        for (const auto& entry : lesson.word_list) word += entry.name.substr(0, entry.name.find("（"));
    word = tg::Utf::Utf16Substring(word, 0, length);
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.WordToSyllableList(word, 24));
}
BENCHMARK(BM_WordToSyllableList)->Arg(24)->Arg(30)->Arg(48)->Unit(benchmark::kMicrosecond);

// The distractor tiles of a difficult run: up to 12 for a word of 12 tiles.
void BM_GetExtraSyllableList(benchmark::State& state) {
    Dictionary& dictionary = Loaded();
    const auto syllables = dictionary.WordToSyllableList("ゆうびんきょくでおねがいします", 12);
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.GetExtraSyllableList(syllables, 12));
}
BENCHMARK(BM_GetExtraSyllableList)->Unit(benchmark::kMicrosecond);

} // namespace
