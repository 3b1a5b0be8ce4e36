// The kana trainer on a headless 1080×1920 renderer that lays out (the software
// rasteriser's drawing is not measured), with the shipped alphabets and kana
// voices, effects off: reading the course and a native alphabet (target under
// 2 ms), the frame in which the next letter comes up with six tiles (under
// 3 ms), and the lesson list's showing with its first frame (under 10 ms).
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "trainers/alphabet/Alphabet.h"
#include "trainers/alphabet/AlphabetAnswerButton.h"
#include "trainers/alphabet/AlphabetAnswerList.h"
#include "trainers/alphabet/AlphabetArt.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"
#include "trainers/alphabet/AlphabetManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace tg;
using Skill = Profile::SkillType;

class AlphabetBench {
public:
    AlphabetBench() : data_(std::filesystem::temp_directory_path() / "tangocho-bench-alphabet") {
        std::filesystem::create_directories(data_);
        DataFolder::SetPath(data_);
        Resources::AddRoot(tg::Build::GeneratedDir());
        Profile& profile = Profile::instance();
        profile.effects.animateAnswer = profile.effects.animateQuestion = false;
        // Every letter at level 5: six tiles, the most distractors.
        ProgressLogger store;
        const Alphabet course(Dictionary::LanguageType::Japanese);
        for (const auto& lesson : course.lessonList())
            for (const auto& id : lesson.letterIdList) {
                store.GetProgressOrDefault(id).level = 5;
                for (int pass = 0; pass < 3; ++pass) letters.push_back(id);
            }
        profile.SaveAlphabetProgress(Skill::Learn, store);
        SceneManager::Get().Register(AlphabetManager::SceneName, AlphabetArt::BuildScene);
    }
    ~AlphabetBench() { std::filesystem::remove_all(data_); }

    std::vector<std::string> letters;

private:
    bench::HeadlessUi ui_{false};
    std::filesystem::path data_;
};

AlphabetBench& Bench() {
    static AlphabetBench bench;
    return bench;
}

void BM_ReadBothAlphabets(benchmark::State& state) {
    Bench();
    for (auto _ : state) {
        const Alphabet course(Dictionary::LanguageType::Japanese);
        const Alphabet native(Dictionary::LanguageType::English);
        benchmark::DoNotOptimize(course.lessonList().size() + native.lessonList().size());
    }
}
BENCHMARK(BM_ReadBothAlphabets)->Unit(benchmark::kMillisecond);

// Manual time: only the frame that brings the next letter up counts.
void BM_NextLetterFrame(benchmark::State& state) {
    AlphabetBench& bench = Bench();
    AlphabetManager::Prepare("Bench", Skill::Learn, bench.letters, "");
    SceneManager::Get().LoadScene(AlphabetManager::SceneName);
    bench::HeadlessUi::Frame();
    bench::HeadlessUi::Frame();
    AlphabetManager& screen = *SceneManager::Get().ActiveScene().Find("Canvas/Alphabet")->GetComponent<AlphabetManager>();
    bool started = false;
    screen.OnChallengeStart.Add([&started] { started = true; });
    for (auto _ : state) {
        for (const auto& tile : screen.answerList->answerButtonList)
            if (tile->Owner().ActiveSelf() && tile->isCorrect) tile->Click();
        started = false;
        double last = 0;
        while (!started) {
            const auto begin = std::chrono::steady_clock::now();
            bench::HeadlessUi::Frame();
            last = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        state.SetIterationTime(last);
    }
}
// The exercise holds each letter three times; fewer iterations keep it going.
BENCHMARK(BM_NextLetterFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

void BM_LessonListShow(benchmark::State& state) {
    Bench();
    SceneManager::Get().LoadScene(AlphabetManager::SceneName);
    bench::HeadlessUi::Frame();
    SceneObject& layer = *SceneManager::Get().ActiveScene().Find("Canvas/PopupLayer");
    AlphabetLessonPopup& popup = AlphabetLessonPopup::CreateInstance(AlphabetArt::LessonPopup(), layer);
    bench::HeadlessUi::Frame();
    for (auto _ : state) {
        popup.Show(Skill::Learn);
        bench::HeadlessUi::Frame();
    }
}
BENCHMARK(BM_LessonListShow)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
