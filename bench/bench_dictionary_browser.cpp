// The dictionary browser over the shipped dictionary: the search behind one
// keystroke (target: under 1 ms), the work of each frame of a list build
// (under 4 ms), the frames level page 0 takes (12 at most) and a word card's
// picture (within 5 frames, under 5 ms of work per frame). Frames are laid out
// but not drawn: on the headless software renderer a changed full screen
// costs its rasterizer some 15 ms, the same for every screen, which a device's
// GPU does instead.
#include "ScreenBench.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/ui/Image.h"
#include "shell/assets/AssetManager.h"
#include "trainers/dictionary/DictionarySearch.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionaryTemplates.h"
#include "trainers/dictionary/LetterPagination.h"
#include "trainers/dictionary/RowList.h"
#include "trainers/dictionary/WordFull.h"
#include "trainers/dictionary/WordShort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace {

using namespace tg;
using bench::Clock;
using bench::Milliseconds;
using Skill = Profile::SkillType;

// The browser shown for Learn, over a learner of its own.
class BrowserScene {
public:
    BrowserScene() {
        Profile::instance();
        SceneObject& layer = SceneObject::Create(bench::HeadlessUi::MakeCanvas(), "PopupLayer");
        layer.Transform().Stretch();
        browser = &LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), layer);
        browser->Show(Skill::Learn);
        Settle();
    }

    bool Building() const { return browser->IsBuildingLessons() || browser->IsBuildingWords(); }
    // Frames until the lists are built: how many, and the longest in ms.
    std::pair<int, double> Settle() {
        return bench::FramesUntil([this] { return !Building(); }, 1000);
    }

    LessonDictionary* browser = nullptr;

private:
    bench::HeadlessUi ui_{false};
    bench::BenchDataFolder data_{"dictionary"};
};

void BM_SearchPerKeystroke(benchmark::State& state) {
    BrowserScene scene;
    const char* typed[] = {"か", "かさ", "g", "go", "ПР"};
    std::size_t i = 0;
    for (auto _ : state) {
        const char* text = typed[i++ % std::size(typed)];
        auto available = DictionarySearch::GetAvailableWordList(Skill::Learn, text, false);
        auto locked = DictionarySearch::GetLockedWordList(Skill::Learn, text, false);
        benchmark::DoNotOptimize(available.size() + locked.size());
    }
}
BENCHMARK(BM_SearchPerKeystroke)->Unit(benchmark::kMicrosecond);

// The whole dictionary as one list, rebuilt over and over: each iteration is
// one frame of the build.
void BM_WordListBuildFrame(benchmark::State& state) {
    BrowserScene scene;
    const auto every = Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, 1,
                                                                 Dictionary::instance().GetMaxLevel());
    double longest = 0;
    scene.browser->ShowWordsList(every); // the word view drawn once before
    scene.Settle();
    for (auto _ : state) {
        if (!scene.Building()) scene.browser->ShowWordsList(every);
        const auto start = Clock::now();
        bench::HeadlessUi::Frame();
        const double ms = Milliseconds(start);
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_WordListBuildFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_LevelPageZero(benchmark::State& state) {
    BrowserScene scene;
    int frames = 0;
    double longest = 0;
    int page = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.browser->levelPagination->SelectPage(page);
        const auto [count, slowest] = scene.Settle();
        state.SetIterationTime(Milliseconds(start) / 1000);
        if (page == 0) frames = std::max(frames, count), longest = std::max(longest, slowest);
        page = page == 0 ? 1 : 0;
    }
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_LevelPageZero)->Unit(benchmark::kMillisecond)->UseManualTime();

// A card opened from the words of lesson 1, its bundles loaded afresh each
// time as after the browser was hidden; frames paced as a device paces them.
// The first card of a run also opens the card's large bold font: "first_ms".
void BM_WordCardPicture(benchmark::State& state) {
    BrowserScene scene;
    scene.browser->Show(Skill::Learn, Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, 1).word_list);
    scene.Settle();
    WordShort& row = *RowList::Live<WordShort>(scene.browser->WordContainer()).front();
    const auto first = Clock::now();
    row.ShowMore();
    bench::HeadlessUi::Frame();
    state.counters["first_ms"] = Milliseconds(first);
    int frames = 0;
    double longest = 0;
    for (auto _ : state) {
        row.fullWord->ShowLess();
        Destroy(row.fullWord->Owner());
        AssetManager::instance().UnloadAllAssetBundles();
        bench::HeadlessUi::Frame();
        const auto start = Clock::now();
        row.ShowMore();
        int count = 0;
        double slowest = Milliseconds(start);
        while (!row.fullWord->illustration->sprite && count < 60) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            const auto frame = Clock::now();
            bench::HeadlessUi::Frame();
            slowest = std::max(slowest, Milliseconds(frame));
            ++count;
        }
        state.SetIterationTime(Milliseconds(start) / 1000);
        frames = std::max(frames, count);
        longest = std::max(longest, slowest);
    }
    state.counters["frames"] = frames;
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_WordCardPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
