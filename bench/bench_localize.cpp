// Switching the interface language with 500 live labels bound to the shipped
// table: every one re-applies its translation (target: under 10 ms). And, for
// Arabic, the frame after, in which every label is laid out right to left by
// measuring it word by word with the real text engine.
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/localization/Localize.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace tg;

constexpr int kLabels = 500;

class LayoutBackend : public IFrameBackend {
public:
    bool PollEvents() override { return true; }
    void LayoutAndDraw() override { UiSystem::Get().Layout(); }
};

// 500 labels over every key of the table, with the text engine of a headless renderer.
class Scene500 {
public:
    Scene500() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Resources::SetRoot(TANGOCHO_SOURCE_DIR "/content");
        LocalizationContent::Load();
        LocalizationTable::SetCurrentLanguage("en");
        renderer_ = SdlRenderer::CreateHeadless(1080, 1920);
        text_ = std::make_unique<TextEngine>(*renderer_);
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        UiSystem::Get().SetTextEngine(text_.get());
        Engine::Get().SetScreenSize({1080, 1920});
        Engine::Get().SetBackend(&backend_);
        SceneObject& canvas = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
        canvas.AddComponent<Canvas>();
        const auto& keys = LocalizationTable::Keys();
        const auto target = Localize::TargetFieldInfo::Of<Text, &Text::text>("text");
        for (int i = 0; i < kLabels; ++i) {
            SceneObject& label = SceneObject::Create(canvas, "Label" + std::to_string(i));
            label.Transform().sizeDelta = {900, 300};
            label.AddComponent<Text>().fontSize = 40;
            label.AddComponent<Localize>(target, keys[std::size_t(i) % keys.size()].name);
        }
        Engine::Get().RunFrame(1.0 / 60);
    }
    ~Scene500() {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
        LocalizationTable::SetCurrentLanguage("en");
    }

private:
    LayoutBackend backend_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<TextEngine> text_;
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
