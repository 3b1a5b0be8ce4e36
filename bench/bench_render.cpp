// A full portrait frame on the headless software renderer: 200 images and 100
// text labels whose runs are already rendered and cached.
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/render/Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {
namespace {

// Builds a fixed screen once and then times either drawing it or laying its text out again. The
// Scene constructor turns discs and laid-out labels into a flat list of quads, and Frame() submits
// that list in order, one draw call per quad. Each benchmark notes the text engine's texture count
// once its caches are warm and reports an error if the count has moved, so a timing that included
// rendering text is not taken for a cached one.
constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kImages = 200, kLabels = 100, kImageSize = 100;
constexpr const char* kTexts[] = {"Lesson ", "ねこ（猫）", "Score 🐱 ", "مرحبا ", "नमस्ते ", "漢字 Level ", "Review ", "สวัสดี "};

// Short mixed labels: scripts, sizes, some bold.
TextSpan Label(int i, Color color) { return {kTexts[i % 8] + std::to_string(i), 28.f + 4 * (i % 5), i % 7 == 0, color}; }

// The first two benchmarks share this box, so the second repeats the layouts the Scene constructor
// made.
TextLayoutParams LabelBox() {
    TextLayoutParams params;
    params.width = 500;
    params.height = 60;
    return params;
}

// Deterministic spread over the screen.
struct Spread {
    // A fixed seed places everything identically in each run, which keeps the timings comparable.
    std::uint32_t state = 12345;
    float Next(float range) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the quotient stays below 1 and the result below
        // range. For an image's x the range is 980, which floors to 0..979 and keeps the disc on
        // the screen.
        return float(state >> 8) / float(1u << 24) * range;
    }
};

// A soft-edged disc in one colour: alpha everywhere, like UI art.
std::shared_ptr<Texture> MakeDisc(Renderer& renderer, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(kImageSize * kImageSize * 4);
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            // Half a pixel is added to measure from pixel centres: columns 49 and 50 lie at -0.5
            // and 0.5, so the disc is symmetrical.
            const float d = std::hypot(x - kImageSize / 2.f + 0.5f, y - kImageSize / 2.f + 0.5f);
            // Fades over the last pixel of the radius: at distance 49.5 alpha is 0.5, stored as
            // 127; from 50 outwards it is 0.
            const float alpha = std::clamp(kImageSize / 2.f - d, 0.f, 1.f);
            std::uint8_t* p = &rgba[(y * kImageSize + x) * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = std::uint8_t(alpha * 255);
        }
    }
    return renderer.CreateTexture(kImageSize, kImageSize, rgba.data());
}

struct Quad {
    // Not owned: the texture has to be kept alive by the scene's images or labels.
    const Texture* texture;
    Vertex vertices[4];
};

// Corners go round the rectangle, so the indices 0, 1, 2 and 0, 2, 3 in Frame() cover it with two
// triangles sharing a diagonal.
Quad MakeQuad(const Texture* texture, Rect r, Color color) {
    return {texture,
            {{{r.x, r.y}, color, {0, 0}},
             {{r.Right(), r.y}, color, {1, 0}},
             {{r.Right(), r.Top()}, color, {1, 1}},
             {{r.x, r.Top()}, color, {0, 1}}}};
}

struct Scene {
    // Declared first because the text engine is built on it. Members are destroyed in reverse, so
    // the textures held below are released before the renderer.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(kWidth, kHeight);
    std::unique_ptr<TextEngine> text = std::make_unique<TextEngine>(*renderer);
    std::vector<std::shared_ptr<Texture>> images;
    std::vector<TextLayoutResult> labels; // keeps the label textures alive
    std::vector<Quad> quads;

    Scene() {
        const std::uint8_t colours[][3] = {{230, 80, 80},  {80, 200, 120}, {70, 130, 230}, {240, 200, 60},
                                           {180, 90, 220}, {60, 200, 210}, {250, 150, 60}, {200, 200, 200}};
        for (const auto& c : colours) images.push_back(MakeDisc(*renderer, c[0], c[1], c[2]));
        Spread spread;
        for (int i = 0; i < kImages; ++i) {
            // Braces evaluate left to right, so x takes the first random number and y the second;
            // ordinary call arguments would leave that order open.
            const Rect r{std::floor(spread.Next(kWidth - kImageSize)), std::floor(spread.Next(kHeight - kImageSize)),
                         kImageSize, kImageSize};
            // Cycles through the eight discs, so neighbouring image quads never share a texture.
            quads.push_back(MakeQuad(images[i % images.size()].get(), r, Color::White()));
        }
        const Color tints[] = {Color::White(), Color::Rgba(40, 40, 40), Color::Rgba(255, 220, 120)};
        for (int i = 0; i < kLabels; ++i) {
            const TextSpan span = Label(i, tints[i % 3]);
            labels.push_back(text->Layout({&span, 1}, LabelBox()));
            // 500 and 60 are the size set in LabelBox and have to change with it.
            const Vector2 at{std::floor(spread.Next(kWidth - 500)), std::floor(spread.Next(kHeight - 60))};
            // A label can yield several pieces, each its own quad, so the draws counter may exceed
            // 300.
            for (const auto& piece : labels.back().pieces) {
                const Rect r{piece.rect.x + at.x, piece.rect.y + at.y, piece.rect.width, piece.rect.height};
                quads.push_back(MakeQuad(piece.texture.get(), r, piece.color));
            }
        }
    }

    void Frame() {
        static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
        renderer->BeginFrame(Color::Rgba(250, 246, 238));
        for (const Quad& quad : quads) renderer->DrawTriangles(quad.texture, quad.vertices, indices);
        renderer->EndFrame();
    }
};

void BM_FrameImagesAndCachedLabels(benchmark::State& state) {
    Scene scene;
    const auto created = scene.text->TexturesCreated();
    for (auto _ : state) scene.Frame();
    state.counters["draws"] = double(scene.quads.size());
    if (scene.text->TexturesCreated() != created) state.SkipWithError("a steady frame rendered text");
}
BENCHMARK(BM_FrameImagesAndCachedLabels)->Unit(benchmark::kMillisecond);

// Laying the same 100 labels out again, all from the caches: what a UI pays
// when it re-lays text every frame instead of keeping the pieces.
void BM_RelayoutCachedLabels(benchmark::State& state) {
    Scene scene;
    std::vector<TextSpan> spans;
    // White throughout, where the scene tinted two labels in three: the check at the end also
    // shows that a colour change needs no new texture.
    for (int i = 0; i < kLabels; ++i) spans.push_back(Label(i, Color::White()));
    const auto created = scene.text->TexturesCreated();
    for (auto _ : state) {
        for (const auto& span : spans) benchmark::DoNotOptimize(scene.text->Layout({&span, 1}, LabelBox()));
    }
    if (scene.text->TexturesCreated() != created) state.SkipWithError("a cached layout rendered text");
}
BENCHMARK(BM_RelayoutCachedLabels)->Unit(benchmark::kMillisecond);

// 500 Arabic labels of four to nine words, wrapped in a box as a list's rows
// are, laid out again with their runs cached: the frame of a right-to-left
// screen that lays its labels out anew.
void BM_LayoutArabicLabels(benchmark::State& state) {
    static constexpr const char* kWords[] = {"مرحبا", "بالعالم", "كلمة", "درس", "مراجعة", "اليوم", "جديد",  "صعب",
                                             "سهل",   "كتاب",    "قطة",  "ماء", "مدرسة",  "بيت",   "صديق", "عمل"};
    Scene scene;
    std::vector<TextSpan> spans;
    for (int i = 0; i < 500; ++i) {
        std::string text;
        // Label 1 takes 4 + 1 = 5 words, at indices 7, 10, 13, 0 and 3. A step of 3 through 16
        // words repeats none within nine.
        for (int k = 0; k < 4 + i % 6; ++k) text += std::string(k ? " " : "") + kWords[(i * 7 + k * 3) % 16];
        spans.push_back({text, 32.f, i % 5 == 0, Color::White()});
    }
    TextLayoutParams box;
    box.width = 300;
    box.height = 120;
    // An untimed pass fills the caches before the texture count is noted.
    for (const auto& span : spans) scene.text->Layout({&span, 1}, box);
    const auto created = scene.text->TexturesCreated();
    for (auto _ : state)
        for (const auto& span : spans) benchmark::DoNotOptimize(scene.text->Layout({&span, 1}, box));
    if (scene.text->TexturesCreated() != created) state.SkipWithError("a cached layout rendered text");
}
BENCHMARK(BM_LayoutArabicLabels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tg
