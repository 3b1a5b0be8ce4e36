#include "platform/render/SdlRenderer.h"
#include "platform/render/Texture.h"
#include "tests/platform/core/TempPath.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tg {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

void DrawQuad(Renderer& renderer, const Texture* texture, Rect r, Color color) {
    const Vertex v[] = {{{r.x, r.y}, color, {0, 0}},
                        {{r.Right(), r.y}, color, {1, 0}},
                        {{r.Right(), r.Top()}, color, {1, 1}},
                        {{r.x, r.Top()}, color, {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, v, indices);
}

struct Frame {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

Frame Read(SdlRenderer& renderer) {
    Frame frame;
    EXPECT_TRUE(renderer.ReadPixels(frame.pixels, frame.width, frame.height));
    return frame;
}

// Channels may differ by rounding in SDL's blenders.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    }
    return true;
}

class SdlRendererTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(64, 48);
};

TEST_F(SdlRendererTest, DrawsPlainAndTexturedQuadsWithBlending) {
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (Vector2{64, 48}));
    const std::uint8_t white[4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const std::uint8_t halfGreen[4] = {0, 255, 0, 128};
    auto whiteTexture = renderer->CreateTexture(2, 2, white);
    auto greenTexture = renderer->CreateTexture(1, 1, halfGreen);
    ASSERT_TRUE(whiteTexture && greenTexture);

    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, nullptr, {10, 10, 10, 10}, Color::Rgba(255, 0, 0));
    DrawQuad(*renderer, whiteTexture.get(), {30, 10, 10, 10}, Color::Rgba(0, 0, 255)); // tinted
    DrawQuad(*renderer, greenTexture.get(), {10, 30, 10, 10}, Color::White());         // half alpha over black
    DrawQuad(*renderer, nullptr, {30, 30, 10, 10}, Color::Rgba(255, 0, 0, 0));         // invisible
    DrawQuad(*renderer, greenTexture.get(), {50, 30, 10, 10}, Color::White().WithAlpha(0.5f)); // quarter green
    renderer->EndFrame();

    const Frame frame = Read(*renderer);
    ASSERT_EQ(frame.width, 64);
    ASSERT_EQ(frame.height, 48);
    EXPECT_EQ(frame.At(15, 15), kRed);
    EXPECT_EQ(frame.At(9, 15), kBlack);
    EXPECT_EQ(frame.At(20, 15), kBlack);
    EXPECT_TRUE(Near(frame.At(35, 15), kBlue)) << std::hex << frame.At(35, 15);
    EXPECT_TRUE(Near(frame.At(15, 35), 0xFF008000)) << std::hex << frame.At(15, 35);
    EXPECT_EQ(frame.At(35, 35), kBlack);
    EXPECT_TRUE(Near(frame.At(55, 35), 0xFF004000)) << std::hex << frame.At(55, 35);
}

// Stretched, flipped, cut and rotated quads of a texture in four colours, each
// clipped to its top half: the software renderer copies upright quads and
// hands the rest to SDL, and both must give the same picture.
TEST_F(SdlRendererTest, TexturedQuadsStretchFlipAndRotateUnderAClip) {
    ASSERT_TRUE(renderer);
    constexpr std::uint32_t kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF;
    constexpr int kSide = 16;
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    std::vector<std::uint8_t> quadrants;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto& c = colours[(y >= kSide / 2) * 2 + (x >= kSide / 2)];
            quadrants.insert(quadrants.end(), c, c + 4);
        }
    }
    const auto texture = renderer->CreateTexture(kSide, kSide, quadrants.data());
    const struct {
        const char* name;
        Vector2 uv[4]; // top-left, top-right, bottom-right, bottom-left
        std::uint32_t topLeft, topRight;
    } cases[] = {
        {"stretched", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kRed, kGreen},
        {"flipped", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, kGreen, kRed},
        {"cut", {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}}, kWhite, kWhite},
        {"rotated", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, kBlue, kRed},
    };
    for (const auto& c : cases) {
        const Rect r{10, 10, 40, 30};
        const Color white = Color::White();
        const Vertex v[] = {{{r.x, r.y}, white, c.uv[0]},
                            {{r.Right(), r.y}, white, c.uv[1]},
                            {{r.Right(), r.Top()}, white, c.uv[2]},
                            {{r.x, r.Top()}, white, c.uv[3]}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        renderer->BeginFrame(Color::Black());
        renderer->PushClip({0, 0, 64, 25});
        renderer->DrawTriangles(texture.get(), v, indices);
        renderer->PopClip();
        renderer->EndFrame();
        const Frame frame = Read(*renderer);
        // Away from the diagonal, where the two triangles meet.
        EXPECT_TRUE(Near(frame.At(12, 20), c.topLeft, 40)) << c.name << std::hex << " " << frame.At(12, 20);
        EXPECT_TRUE(Near(frame.At(45, 12), c.topRight, 40)) << c.name << std::hex << " " << frame.At(45, 12);
        EXPECT_NE(frame.At(30, 24), kBlack) << c.name;
        EXPECT_EQ(frame.At(30, 25), kBlack) << c.name;
        EXPECT_EQ(frame.At(9, 14), kBlack) << c.name;
    }
}

// Plain-colour quads are stored as spans, textured ones blended by SDL: a
// plain quad must look exactly like a white texel tinted the same, over a
// varied background, under a clip, and the frame's clear must show wherever
// the first fill does not cover it.
TEST_F(SdlRendererTest, PlainQuadsMatchAWhiteTexelTintedTheSame) {
    ASSERT_TRUE(renderer);
    std::vector<std::uint8_t> ramp;
    for (int i = 0; i < 64 * 48; ++i) ramp.insert(ramp.end(), {std::uint8_t(i * 5), std::uint8_t(i / 3), std::uint8_t(255 - i % 256), 255});
    const auto background = renderer->CreateTexture(64, 48, ramp.data());
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const auto texel = renderer->CreateTexture(1, 1, white);
    const Rect all{0, 0, 64, 48};
    const struct {
        const char* name;
        Color color;
        bool overBackground, clipped;
    } cases[] = {
        {"opaque", Color::Rgba(200, 30, 90), true, false},
        {"half", Color::Rgba(20, 250, 120, 128), true, false},
        {"faint", Color::Rgba(255, 255, 255, 1), true, false},
        {"nearly opaque", Color::Rgba(3, 70, 255, 254), true, true},
        {"whole frame first, opaque, clipped", Color::Rgba(200, 30, 90), false, true},
        {"whole frame first, translucent", Color::Rgba(200, 30, 90, 100), false, false},
    };
    for (const auto& c : cases) {
        Frame frames[2];
        for (int k = 0; k < 2; ++k) {
            renderer->BeginFrame(Color::Rgba(0, 0, 255));
            if (c.overBackground) DrawQuad(*renderer, background.get(), all, Color::White());
            if (c.clipped) renderer->PushClip({5, 7, 40, 30});
            DrawQuad(*renderer, k == 0 ? nullptr : texel.get(), c.overBackground ? Rect{3, 2, 50, 40} : all, c.color);
            if (c.clipped) renderer->PopClip();
            renderer->EndFrame();
            frames[k] = Read(*renderer);
        }
        EXPECT_EQ(frames[0].pixels, frames[1].pixels) << c.name;
        if (!c.overBackground) { // over the clear
            EXPECT_EQ(frames[0].At(0, 0), c.clipped ? kBlue : 0xFD4E0BBDu) << c.name;
        }
    }
}

// How SDL's software renderer draws a part of a texture stretched and tinted:
// a copy made by the renderer into a target texture, blended in place under
// the clip. The frame is the background, then the part.
std::vector<std::uint32_t> DrawnByCopy(const std::vector<std::uint8_t>& background, const std::vector<std::uint8_t>& rgba,
                                       int width, int height, SDL_Rect source, SDL_Rect destination, SDL_Color tint,
                                       SDL_Rect clip) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
    const auto texture = [&](const std::vector<std::uint8_t>& pixels, int w, int h) {
        std::vector<std::uint32_t> argb(std::size_t(w) * h);
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    };
    SDL_Texture* back = texture(background, 64, 48);
    SDL_Texture* part = texture(rgba, width, height);
    SDL_Texture* copy = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, destination.w, destination.h);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(sdl, copy);
    SDL_SetTextureBlendMode(part, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(part, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(part, tint.a);
    SDL_RenderCopyEx(sdl, part, &source, nullptr, 0, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderCopy(sdl, back, nullptr, nullptr);
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_RenderCopy(sdl, copy, nullptr, &destination);
    SDL_RenderFlush(sdl);
    std::vector<std::uint32_t> pixels(64 * 48);
    for (int y = 0; y < 48; ++y)
        std::memcpy(&pixels[std::size_t(y) * 64], static_cast<std::uint8_t*>(canvas->pixels) + y * canvas->pitch, 64 * 4);
    for (SDL_Texture* t : {copy, part, back}) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(canvas);
    return pixels;
}

// A part of a texture whose texels are all one colour (a sliced panel's
// middle), or one colour along each row or each column (its edges), and any
// part drawn at its own size, are drawn without a copy: the picture must be
// the one the copy gives, stretched or shrunk, whatever the texels' and the
// tint's alpha, under a clip, and with other texels around the part that must
// not bleed into it.
TEST_F(SdlRendererTest, PartsOfOneColourPerRowOrColumnLookAsTheirTintedStretchedCopies) {
    ASSERT_TRUE(renderer);
    std::vector<std::uint8_t> background;
    for (int i = 0; i < 64 * 48; ++i) background.insert(background.end(), {std::uint8_t(i * 7), std::uint8_t(i / 5), std::uint8_t(255 - i % 200), 255});
    const auto backgroundTexture = renderer->CreateTexture(64, 48, background.data());
    enum class Varies { No, Down, Across, Both };
    const struct {
        const char* name;
        SDL_Color middle, tint;
        Varies varies;
        SDL_Rect source, destination;
    } cases[] = {
        {"opaque texel, translucent tint, stretched", {10, 200, 90, 255}, {200, 100, 50, 128}, Varies::No, {2, 2, 2, 2}, {5, 4, 40, 30}},
        {"translucent texel, opaque tint", {250, 120, 30, 100}, {60, 45, 30, 255}, Varies::No, {2, 2, 2, 2}, {5, 4, 50, 40}},
        {"translucent, an odd width", {250, 120, 30, 100}, {200, 100, 50, 128}, Varies::No, {2, 2, 2, 2}, {9, 4, 21, 30}},
        {"white texel, faint tint", {255, 255, 255, 255}, {20, 250, 120, 1}, Varies::No, {2, 2, 2, 2}, {0, 0, 64, 48}},
        {"transparent texel", {255, 255, 255, 0}, {255, 255, 255, 255}, Varies::No, {2, 2, 2, 2}, {5, 4, 40, 30}},
        {"shrunk", {3, 70, 255, 254}, {255, 253, 249, 255}, Varies::No, {1, 1, 4, 4}, {7, 9, 3, 2}},
        {"rows, stretched wide", {10, 20, 200, 60}, {255, 253, 249, 255}, Varies::Down, {1, 1, 4, 4}, {0, 3, 64, 9}},
        {"rows of an edge two texels wide, shrunk", {200, 20, 90, 255}, {60, 45, 30, 40}, Varies::Down, {2, 1, 2, 4}, {2, 5, 61, 3}},
        {"columns, shrunk across, stretched down", {90, 20, 10, 250}, {76, 187, 120, 255}, Varies::Across, {1, 1, 4, 4}, {10, 2, 3, 40}},
        {"columns of one row", {90, 20, 10, 250}, {255, 255, 255, 255}, Varies::Across, {1, 2, 4, 1}, {9, 7, 20, 33}},
        {"texels of several colours", {90, 90, 90, 255}, {100, 200, 250, 200}, Varies::Both, {1, 1, 4, 4}, {5, 4, 40, 30}},
        {"texels of several colours, at their size", {90, 90, 90, 255}, {100, 200, 250, 200}, Varies::Both, {1, 1, 4, 4}, {9, 7, 4, 4}},
        {"the same cut by the clip", {90, 90, 90, 255}, {100, 200, 250, 200}, Varies::Both, {1, 1, 4, 4}, {6, 4, 4, 4}},
        {"the ring at its size, nearly opaque", {90, 90, 90, 254}, {60, 45, 30, 255}, Varies::No, {0, 0, 6, 6}, {35, 38, 6, 6}},
        {"with the ring", {90, 90, 90, 255}, {100, 200, 250, 200}, Varies::No, {0, 0, 6, 6}, {5, 4, 40, 30}},
    };
    for (const auto& c : cases) {
        // A ring of other colours around the middle (cases inside the ring
        // see only the middle).
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool ring = x == 0 || y == 0 || x == 5 || y == 5;
                const int step = c.varies == Varies::Down ? y : c.varies == Varies::Across ? x : c.varies == Varies::Both ? x * y : 0;
                const SDL_Color t = ring ? SDL_Color{std::uint8_t(40 * x), std::uint8_t(255 - 40 * y), 0, 255}
                                         : SDL_Color{std::uint8_t(c.middle.r + 9 * step), c.middle.g, std::uint8_t(c.middle.b - 7 * step),
                                                     std::uint8_t(c.middle.a - (c.middle.a > 30 ? 5 * step : 0))};
                rgba.insert(rgba.end(), {t.r, t.g, t.b, t.a});
            }
        const auto texture = renderer->CreateTexture(6, 6, rgba.data());
        const SDL_Rect clip{8, 6, 30, 35};
        const Rect d{float(c.destination.x), float(c.destination.y), float(c.destination.w), float(c.destination.h)};
        const Color tint = Color::Rgba(c.tint.r, c.tint.g, c.tint.b, c.tint.a);
        const Vector2 uv0{c.source.x / 6.f, c.source.y / 6.f}, uv1{(c.source.x + c.source.w) / 6.f, (c.source.y + c.source.h) / 6.f};
        const Vertex v[] = {{{d.x, d.y}, tint, uv0},
                            {{d.Right(), d.y}, tint, {uv1.x, uv0.y}},
                            {{d.Right(), d.Top()}, tint, uv1},
                            {{d.x, d.Top()}, tint, {uv0.x, uv1.y}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        renderer->BeginFrame(Color::Black());
        DrawQuad(*renderer, backgroundTexture.get(), {0, 0, 64, 48}, Color::White());
        renderer->PushClip({float(clip.x), float(clip.y), float(clip.w), float(clip.h)});
        renderer->DrawTriangles(texture.get(), v, indices);
        renderer->PopClip();
        renderer->EndFrame();
        EXPECT_EQ(Read(*renderer).pixels, DrawnByCopy(background, rgba, 6, 6, c.source, c.destination, c.tint, clip)) << c.name;
    }
}

// A texture made from ARGB words in padded rows, by the renderer or by the
// conversion every renderer has, is the one made from the same RGBA bytes.
TEST_F(SdlRendererTest, ATextureFromArgbWordsIsTheOneFromTheSameRgbaBytes) {
    ASSERT_TRUE(renderer);
    constexpr int kWidth = 3, kHeight = 2, kPitchWords = 5;
    const std::uint8_t rgba[kWidth * kHeight * 4] = {255, 0, 0, 255,   10, 200, 30, 128, 0, 0, 255, 1,
                                                     90, 80, 70, 0,    255, 255, 255, 200, 1, 2, 3, 254};
    std::uint32_t argb[kHeight * kPitchWords];
    std::fill(std::begin(argb), std::end(argb), 0xDEADBEEFu); // the padding must not show
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &rgba[(y * kWidth + x) * 4];
            argb[y * kPitchWords + x] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        }
    const std::shared_ptr<Texture> textures[] = {
        renderer->CreateTexture(kWidth, kHeight, rgba),
        renderer->CreateTextureArgb(kWidth, kHeight, argb, kPitchWords * 4),
        renderer->Renderer::CreateTextureArgb(kWidth, kHeight, argb, kPitchWords * 4),
    };
    std::vector<Frame> frames;
    for (const auto& texture : textures) {
        ASSERT_TRUE(texture);
        renderer->BeginFrame(Color::Rgba(40, 60, 80));
        DrawQuad(*renderer, texture.get(), {5, 4, kWidth, kHeight}, Color::Rgba(250, 200, 100, 230));
        DrawQuad(*renderer, texture.get(), {10, 10, kWidth * 4, kHeight * 4}, Color::White());
        renderer->EndFrame();
        frames.push_back(Read(*renderer));
    }
    EXPECT_EQ(frames[1].pixels, frames[0].pixels);
    EXPECT_EQ(frames[2].pixels, frames[0].pixels);
}

// Two triangles that tile an upright rectangle are one quad whatever order
// their corners come in; two that fold over one half are not.
TEST_F(SdlRendererTest, AQuadIsTheSameInAnyOrderOfItsCorners) {
    ASSERT_TRUE(renderer);
    const std::uint8_t quadrants[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    const auto texture = renderer->CreateTexture(2, 2, quadrants);
    const Rect r{6.4f, 5.6f, 41.2f, 30.5f};
    const Color tint = Color::Rgba(250, 200, 120, 230);
    // Flipped across: the texture's right column on the left.
    const Vertex v[] = {{{r.x, r.y}, tint, {1, 0}},
                        {{r.Right(), r.y}, tint, {0, 0}},
                        {{r.Right(), r.Top()}, tint, {0, 1}},
                        {{r.x, r.Top()}, tint, {1, 1}}};
    const auto draw = [&](std::initializer_list<int> order) {
        const std::vector<int> indices(order);
        renderer->BeginFrame(Color::Rgba(0, 0, 80));
        renderer->DrawTriangles(texture.get(), v, indices);
        renderer->EndFrame();
        return Read(*renderer);
    };
    const Frame fan = draw({0, 1, 2, 0, 2, 3});
    const auto channel = [](std::uint32_t pixel, int shift) { return int(pixel >> shift & 255); };
    EXPECT_GT(channel(fan.At(10, 10), 8), 150) << std::hex << fan.At(10, 10);  // green, flipped to the left
    EXPECT_GT(channel(fan.At(43, 10), 16), 150) << std::hex << fan.At(43, 10); // red
    for (const auto& order : {std::initializer_list<int>{1, 2, 3, 1, 3, 0}, {0, 1, 3, 1, 2, 3}, {2, 3, 0, 0, 1, 2}})
        EXPECT_EQ(draw(order).pixels, fan.pixels);
    const Frame folded = draw({0, 1, 2, 1, 2, 3});
    EXPECT_NE(folded.At(10, 32), fan.At(10, 32));
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndPopRestores) {
    ASSERT_TRUE(renderer);
    const Rect all{0, 0, 64, 48};
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const auto texture = renderer->CreateTexture(1, 1, white);
    renderer->BeginFrame(Color::Black());
    renderer->PushClip({10, 10, 30, 30});
    renderer->PushClip({20, 0, 40, 20}); // in force: x 20..40, y 10..20
    DrawQuad(*renderer, texture.get(), all, Color::Rgba(255, 0, 0)); // a first tint, made while clipped
    renderer->PushClip({50, 40, 5, 5}); // disjoint: nothing
    DrawQuad(*renderer, nullptr, all, Color::Rgba(0, 255, 0));
    renderer->PopClip();
    renderer->PopClip(); // back to x 10..40, y 10..40
    DrawQuad(*renderer, nullptr, {0, 30, 64, 18}, Color::Rgba(0, 0, 255));
    renderer->PopClip();
    DrawQuad(*renderer, nullptr, {0, 46, 64, 2}, Color::Rgba(0, 0, 255));
    renderer->EndFrame();

    const Frame frame = Read(*renderer);
    const struct {
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        {25, 15, kRed},   {39, 19, kRed},   {19, 15, kBlack}, {40, 15, kBlack}, {25, 9, kBlack},  {25, 20, kBlack},
        {52, 42, kBlack}, {15, 35, kBlue},  {45, 35, kBlack}, {5, 35, kBlack},  {5, 47, kBlue},
    };
    for (const auto& c : cases) EXPECT_EQ(frame.At(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
}

TEST_F(SdlRendererTest, ScreenshotIsThePngOfTheLastFrame) {
    ASSERT_TRUE(renderer);
    const auto path = test::TempPath("render-screenshot") += ".png";
    EXPECT_FALSE(renderer->SaveScreenshot(path.string())); // no frame yet

    renderer->BeginFrame(Color::Rgba(0, 0, 255));
    DrawQuad(*renderer, nullptr, {0, 0, 8, 8}, Color::Rgba(255, 0, 0));
    renderer->EndFrame();
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));

    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 64);
    EXPECT_EQ(argb->h, 48);
    const auto* px = static_cast<const std::uint32_t*>(argb->pixels);
    EXPECT_EQ(px[0], kRed);
    EXPECT_EQ(px[argb->pitch / 4 * 47 + 63], kBlue);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(SdlRendererTest, ResizeKeepsTexturesAndTexturesMayOutliveTheRenderer) {
    ASSERT_TRUE(renderer);
    const std::uint8_t red[4] = {255, 0, 0, 255};
    auto texture = renderer->CreateTexture(1, 1, red);
    renderer->Resize(20, 10);
    EXPECT_EQ(renderer->OutputSize(), (Vector2{20, 10}));
    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, texture.get(), {0, 0, 20, 10}, Color::White());
    renderer->EndFrame();
    const Frame frame = Read(*renderer);
    EXPECT_EQ(frame.width, 20);
    EXPECT_EQ(frame.At(19, 9), kRed);

    renderer->Resize(48, 64); // not within the first size: drawn another way
    renderer->BeginFrame(Color::Black());
    DrawQuad(*renderer, nullptr, {38, 0, 10, 64}, Color::Rgba(255, 0, 0));
    renderer->EndFrame();
    const Frame swapped = Read(*renderer);
    EXPECT_EQ(swapped.width, 48);
    EXPECT_EQ(swapped.At(47, 63), kRed);
    EXPECT_EQ(swapped.At(37, 63), kBlack);

    renderer.reset();
    texture.reset(); // destroys its SDL texture, then the device it kept
}

TEST_F(SdlRendererTest, ShowsItsLastFrameAgainOnlyWhenItHasOne) {
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->ShowLastFrame()); // none yet
    renderer->BeginFrame(Color::Rgba(255, 0, 0));
    EXPECT_FALSE(renderer->ShowLastFrame()); // one being drawn
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ShowLastFrame());
    EXPECT_EQ(Read(*renderer).At(63, 47), kRed);
    renderer->Resize(48, 64);
    EXPECT_FALSE(renderer->ShowLastFrame());
}

TEST(SdlRendererPreparedTest, APreparedHeadlessFrameServesOnlyItsOwnSize) {
    for (const Vector2 size : {Vector2{20, 10}, Vector2{32, 16}}) {
        SdlRenderer::PrepareHeadless(32, 16);
        const auto renderer = SdlRenderer::CreateHeadless(int(size.x), int(size.y));
        ASSERT_TRUE(renderer);
        renderer->BeginFrame(Color::Black());
        DrawQuad(*renderer, nullptr, {size.x - 1, size.y - 1, 1, 1}, Color::Rgba(255, 0, 0));
        renderer->EndFrame();
        const Frame frame = Read(*renderer);
        ASSERT_EQ(frame.width, int(size.x));
        EXPECT_EQ(frame.At(0, 0), kBlack);
        EXPECT_EQ(frame.At(frame.width - 1, frame.height - 1), kRed);
    }
}

TEST_F(SdlRendererTest, LoadTextureReadsPngAndFailsCleanly) {
    ASSERT_TRUE(renderer);
    const auto path = test::TempPath("render-load") += ".png";
    renderer->BeginFrame(Color::Rgba(255, 0, 0));
    renderer->EndFrame();
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    const auto texture = renderer->LoadTexture(path.string());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    EXPECT_FALSE(renderer->LoadTexture((test::TempPath("no-such") += ".png").string()));
    std::filesystem::remove(path);
}

TEST(SdlRendererWindowTest, OpensAWindowOnTheOffscreenDriverAndFailsWithoutDisplay) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "offscreen") GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen";
    {
        std::string error;
        auto renderer = SdlRenderer::CreateWindowed("test", 40, 30, error, false);
        ASSERT_TRUE(renderer) << error;
        EXPECT_TRUE(renderer->Window());
        EXPECT_EQ(renderer->OutputSize(), (Vector2{40, 30}));
        renderer->BeginFrame(Color::Rgba(0, 0, 255));
        DrawQuad(*renderer, nullptr, {0, 0, 10, 10}, Color::Rgba(255, 0, 0));
        renderer->EndFrame();
        const Frame frame = Read(*renderer);
        EXPECT_EQ(frame.At(5, 5), kRed);
        EXPECT_EQ(frame.At(20, 20), kBlue);
    }
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(SdlRenderer::CreateWindowed("test", 40, 30, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

} // namespace
} // namespace tg
