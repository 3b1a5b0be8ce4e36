// The Write screen's widgets on a headless 1080×1920 renderer with the
// shipped dictionary, effects off: laying out a 24-syllable word at
// difficulty 3 with its arrangement and the frame that follows (target under
// 3 ms), and pruning the full keyboard template to a locale (target under 5 ms).
#include "HeadlessUi.h"

#include "data/Profile.h"
#include "lessons/Keyboard.h"
#include "lessons/KeyboardArt.h"
#include "lessons/LetterList.h"
#include "lessons/LetterListArt.h"
#include "platform/engine/Scene.h"
#include "shell/frame/FramePalette.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tg;

bench::HeadlessUi& Ui() {
    static bench::HeadlessUi ui{false};
    Profile& profile = Profile::instance();
    profile.effects.animateAnswer = profile.effects.animateQuestion = false;
    return ui;
}

void BM_ShowLetterList(benchmark::State& state) {
    Ui();
    SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
    LetterList& board = LetterListArt::Build(canvas, FramePalette::Day(), Color::White(), Color::Rgba(46, 175, 92),
                                             Color::Rgba(222, 68, 55));
    bench::HeadlessUi::Frame();
    const std::string word = "あいうえおかきくけこさしすせそたちつてとなにぬね";
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.ShowLetterList(word, 3));
        bench::HeadlessUi::Frame();
    }
    Destroy(canvas);
    bench::HeadlessUi::Frame();
}
BENCHMARK(BM_ShowLetterList)->Unit(benchmark::kMillisecond);

void BM_KeyboardSetLocale(benchmark::State& state) {
    Ui();
    SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
    const Template keyboard = KeyboardArt::Keyboard(FramePalette::Day());
    int locale = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& object = Instantiate(keyboard, canvas);
        state.ResumeTiming();
        object.GetComponent<Keyboard>()->SetLocale(static_cast<KeyboardLocale>(locale++ % 8));
        state.PauseTiming();
        Destroy(object);
        bench::HeadlessUi::Frame();
        state.ResumeTiming();
    }
    Destroy(canvas);
    bench::HeadlessUi::Frame();
}
BENCHMARK(BM_KeyboardSetLocale)->Unit(benchmark::kMillisecond);

} // namespace
