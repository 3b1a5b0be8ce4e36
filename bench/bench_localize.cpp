// Switching the interface language with 500 live labels bound to the shipped
// table: every one re-applies its translation (target: under 10 ms). And, for
// Arabic, the frame after, in which every label is laid out right to left by
// measuring it word by word with the real text engine.
#include "HeadlessUi.h"

#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tg;

constexpr int kLabels = 500;

// 500 labels over every key of the table, laid out by the real text engine.
class Scene500 {
public:
    Scene500() {
        SceneObject& canvas = bench::HeadlessUi::MakeCanvas();
        const auto& keys = LocalizationTable::Keys();
        const auto target = Localize::TargetFieldInfo::Of<Text, &Text::text>("text");
        for (int i = 0; i < kLabels; ++i) {
            SceneObject& label = SceneObject::Create(canvas, "Label" + std::to_string(i));
            label.Transform().sizeDelta = {900, 300};
            label.AddComponent<Text>().fontSize = 40;
            label.AddComponent<Localize>(target, keys[std::size_t(i) % keys.size()].name);
        }
        bench::HeadlessUi::Frame();
    }

private:
    bench::HeadlessUi ui_{false};
};

void BM_SwitchLanguage500Labels(benchmark::State& state) {
    Scene500 scene;
    const char* languages[] = {"ru", "ar", "de", "fa", "ko", "el", "th", "en"};
    std::size_t next = 0;
    for (auto _ : state) LocalizationTable::SetCurrentLanguage(languages[next++ % std::size(languages)]);
}
BENCHMARK(BM_SwitchLanguage500Labels)->Unit(benchmark::kMillisecond);

void BM_ArabicLayoutFrame500Labels(benchmark::State& state) {
    Scene500 scene;
    for (auto _ : state) {
        state.PauseTiming();
        LocalizationTable::SetCurrentLanguage("en");
        Engine::Get().RunFrame(1.0 / 60);
        LocalizationTable::SetCurrentLanguage("ar");
        Engine::Get().RunFrame(1.0 / 60); // arms the layout
        state.ResumeTiming();
        Engine::Get().RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_ArabicLayoutFrame500Labels)->Unit(benchmark::kMillisecond);

} // namespace
