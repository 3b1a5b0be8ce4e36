#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Build.h"
#include "platform/engine/Engine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UiSystem.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/ContentNames.h"
#include "tests/platform/assets/BundleTestFiles.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

// Loading the picture and the voice of one card out of their bundles (target:
// under 5 ms), on bundles of the content build's size and, once the content
// build has run, on its own bundles.
namespace {

using namespace tg;

struct Card {
    std::filesystem::path root; // resource root holding bundles/Android.json
    std::string pictures = ContentNames::Cards("1");
    std::string voices = ContentNames::Voice("Hakuren", "1");
    std::string asset;
};

// 30 pictures of 256 px and 30 clips of a second at 22050 Hz, as a lesson has,
// with noise so that neither packs smaller than real ones.
const Card& MadeCard() {
    static const Card card = [] {
        Card made{std::filesystem::temp_directory_path() / "tg-bench-assets"};
        made.asset = "word_0";
        const auto folder = made.root / "bundles";
        std::map<std::string, test::Bytes> pictures, voices;
        std::vector<std::uint32_t> pixels(256 * 256);
        std::uint32_t noise = 1;
        const auto next = [&noise] { return noise = noise * 1664525u + 1013904223u; };
        for (int word = 0; word < 30; ++word) {
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const double d = std::hypot(x - 128.0, y - 128.0);
                    const auto shade = (static_cast<std::uint32_t>(std::lround(255 - d)) ^ (next() >> 29)) & 0xff;
                    pixels[y * 256 + x] = d < 110 ? (shade << 24 | std::uint32_t(word * 8) << 16 | 0x80ff) : 0;
                }
            pictures["word_" + std::to_string(word) + ".png"] = test::PngBytes(256, 256, pixels);
            test::Bytes voice = test::WavBytes(22050);
            for (std::size_t i = 44; i < voice.size(); ++i) voice[i] = std::byte(next() >> 24);
            voices["word_" + std::to_string(word) + ".wav"] = std::move(voice);
        }
        test::WriteZip(folder / made.pictures, pictures);
        test::WriteZip(folder / made.voices, voices);
        std::ofstream(made.root / "Android.json")
            << nlohmann::json{{"folder", "bundles"},
                              {"bundles",
                               {{{"name", made.pictures}, {"hash", test::Md5Of(folder / made.pictures)}},
                                {{"name", made.voices}, {"hash", test::Md5Of(folder / made.voices)}}}}}
                   .dump();
        return made;
    }();
    return card;
}

// The first word of the first lesson, from the content build's bundles.
std::optional<Card> BuiltCard() {
    const std::filesystem::path root = tg::Build::GeneratedDir();
    if (!std::filesystem::exists(root / "Android.json")) return std::nullopt;
    std::ifstream in(tg::Build::SourceDir() / "content" / "Dictionary1" / "ja.json");
    const auto dictionary = nlohmann::json::parse(in);
    return Card{root, ContentNames::Cards("1"), ContentNames::Voice("Hakuren", "1"),
                dictionary["lesson_list"][0]["word_list"][0]["frame"].get<std::string>()};
}

std::optional<Card> CardFor(const benchmark::State& state) {
    if (state.range(0) == 0) return MadeCard();
    return BuiltCard();
}

SdlRenderer& Renderer() {
    static const auto renderer = SdlRenderer::CreateHeadless(64, 64);
    return *renderer;
}

// All the work of a card on one thread: both files read (and, the first time
// or after a change, checked against their hash), the picture decoded and made
// a texture, the clip decoded. The second argument 1 touches the files before
// every load, as if each were the first load of its lesson.
void BM_CardFromBundles(benchmark::State& state) {
    const auto card = CardFor(state);
    if (!card) return state.SkipWithError("no built bundles: build the content first");
    Resources::SetRoot(card->root);
    const auto manifest = BundleManifest::Load("Android");
    const auto pictureFile = manifest->Folder() / card->pictures, voiceFile = manifest->Folder() / card->voices;
    const bool firstOfLesson = state.range(1) == 1;
    for (auto _ : state) {
        if (firstOfLesson) {
            state.PauseTiming();
            const auto now = std::filesystem::file_time_type::clock::now();
            std::filesystem::last_write_time(pictureFile, now);
            std::filesystem::last_write_time(voiceFile, now);
            state.ResumeTiming();
        }
        const auto pictures = AssetBundle::LoadFromFile(pictureFile, *manifest->Hash(card->pictures));
        const auto voices = AssetBundle::LoadFromFile(voiceFile, *manifest->Hash(card->voices));
        const auto image = pictures->LoadImage(card->asset);
        const auto texture = Renderer().CreateTexture(image->width, image->height, image->pixels.data());
        const auto clip = voices->LoadAudioClip(card->asset);
        benchmark::DoNotOptimize(texture.get());
        benchmark::DoNotOptimize(clip.get());
    }
}
BENCHMARK(BM_CardFromBundles)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The word card's way, at 60 frames a second: a list load stepped frame by
// frame until it reports, then the bundles unloaded for the next card. The
// time is the main thread's (the frames and the unload); the worker reads and
// checks the files between frames. "worstFrame" is the longest frame in ms.
void BM_CardThroughAssetManager(benchmark::State& state) {
    const auto card = CardFor(state);
    if (!card) return state.SkipWithError("no built bundles: build the content first");
    Resources::SetRoot(card->root);
    Engine::Get().Reset();
    UiSystem::Get().SetRenderer(&Renderer());
    using Clock = std::chrono::steady_clock;
    double worstFrame = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::vector<std::shared_ptr<AssetData>> list{
            std::make_shared<AssetData>(AssetData{card->asset, card->pictures, AssetType::Sprite, {}}),
            std::make_shared<AssetData>(AssetData{card->asset, card->voices, AssetType::AudioClip, {}})};
        bool reported = false;
        auto start = Clock::now();
        AssetManager::instance().LoadAssetList(list, [&] { reported = true; });
        double busy = std::chrono::duration<double>(Clock::now() - start).count();
        while (!reported) {
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            start = Clock::now();
            Engine::Get().RunFrame(1.0 / 60);
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            busy += frame;
            worstFrame = std::max(worstFrame, frame);
            ++frames;
        }
        if (!list[0]->GetSprite() || !list[1]->GetAudioClip()) return state.SkipWithError("the card did not load");
        start = Clock::now();
        AssetManager::instance().UnloadAllAssetBundles();
        busy += std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(busy);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["worstFrame"] = worstFrame * 1000;
    Engine::Get().Reset();
    UiSystem::Get().Reset();
}
BENCHMARK(BM_CardThroughAssetManager)->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
