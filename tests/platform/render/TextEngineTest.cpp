#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/render/Texture.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tg {
namespace {

using Spans = std::vector<TextSpan>;

Spans Plain(const std::string& text, float size = 36) { return {TextSpan{text, size}}; }

TextLayoutParams Box(float width, float height = 400, bool wrap = true) {
    TextLayoutParams params;
    params.width = width;
    params.height = height;
    params.wrap = wrap;
    return params;
}

// What a piece put on a black frame: pixels with any light, and ones clearly
// coloured rather than white or grey.
struct Ink {
    int lit = 0, coloured = 0;
};

class TextEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        renderer_ = SdlRenderer::CreateHeadless(1024, 512).release();
        engine_ = new TextEngine(*renderer_);
    }
    static void TearDownTestSuite() {
        delete engine_;
        delete renderer_;
    }

    // Draws the pieces alone and reads back what each one's rectangle holds.
    std::vector<Ink> Draw(const TextLayoutResult& layout) {
        renderer_->BeginFrame(Color::Black());
        for (const auto& piece : layout.pieces) {
            const Rect r = piece.rect;
            const Vertex v[] = {{{r.x, r.y}, piece.color, {0, 0}},
                                {{r.Right(), r.y}, piece.color, {1, 0}},
                                {{r.Right(), r.Top()}, piece.color, {1, 1}},
                                {{r.x, r.Top()}, piece.color, {0, 1}}};
            const int indices[] = {0, 1, 2, 0, 2, 3};
            renderer_->DrawTriangles(piece.texture.get(), v, indices);
        }
        renderer_->EndFrame();
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadPixels(pixels, w, h));
        std::vector<Ink> inks;
        for (const auto& piece : layout.pieces) {
            Ink ink;
            const int x0 = std::max(0, int(piece.rect.x)), y0 = std::max(0, int(piece.rect.y));
            const int x1 = std::min(w, int(piece.rect.Right())), y1 = std::min(h, int(piece.rect.Top()));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t p = pixels[std::size_t(y) * w + x];
                    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                    ink.lit += std::max({r, g, b}) > 96;
                    ink.coloured += std::max({r, g, b}) - std::min({r, g, b}) > 80;
                }
            }
            inks.push_back(ink);
        }
        return inks;
    }

    static SdlRenderer* renderer_;
    static TextEngine* engine_;
};

SdlRenderer* TextEngineTest::renderer_ = nullptr;
TextEngine* TextEngineTest::engine_ = nullptr;

TEST_F(TextEngineTest, EveryScriptOfTheChainLaysOutToInk) {
    const struct {
        const char* text;
        bool coloured;
    } cases[] = {
        {"Hello", false}, {"ねこ（猫）", false}, {"مرحبا", false}, {"नमस्ते", false}, {"สวัสดี", false}, {"🐱", true},
    };
    for (const auto& c : cases) {
        const auto layout = engine_->Layout(Plain(c.text), Box(1000));
        ASSERT_FALSE(layout.pieces.empty()) << c.text;
        EXPECT_EQ(layout.lineCount, 1) << c.text;
        const auto inks = Draw(layout);
        for (std::size_t i = 0; i < inks.size(); ++i) {
            const Rect& r = layout.pieces[i].rect;
            EXPECT_GT(inks[i].lit, r.width * r.height / 20) << c.text << " piece " << i;
            if (c.coloured) {
                EXPECT_GT(inks[i].coloured, inks[i].lit / 2) << c.text;
            } else {
                EXPECT_EQ(inks[i].coloured, 0) << c.text;
            }
        }
    }
}

TEST_F(TextEngineTest, EmojiTakesTheAskedSize) {
    for (float size : {18.f, 36.f, 72.f}) {
        const auto layout = engine_->Layout(Plain("🐱", size), Box(1000));
        ASSERT_EQ(layout.pieces.size(), 1u);
        EXPECT_GT(layout.pieces[0].rect.height, size * 0.9f);
        EXPECT_LT(layout.pieces[0].rect.height, size * 1.5f);
    }
}

TEST_F(TextEngineTest, ShapingJoinsArabicAndFormsDevanagariConjuncts) {
    const struct {
        const char* word;
        std::vector<const char*> parts;
    } cases[] = {
        {"مرحبا", {"م", "ر", "ح", "ب", "ا"}},
        {"स्त", {"स्", "त"}},
    };
    for (const auto& c : cases) {
        float separate = 0;
        for (const char* part : c.parts) separate += engine_->Measure(part, 36).x;
        EXPECT_LT(engine_->Measure(c.word, 36).x, separate * 0.9f) << c.word;
    }
}

TEST_F(TextEngineTest, RightToLeftParagraphsRunFromTheRight) {
    const struct {
        const char* text;
        bool rtl;
    } cases[] = {
        {"مرحبا", true}, {"سلام دنیا", true}, {"123 مرحبا", true}, {"Hello مرحبا", false}, {"猫", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TextEngine::IsRightToLeft(c.text), c.rtl) << c.text;

    // Two spans, so two pieces: the first in reading order ends up on the right.
    Spans spans{{"مرحبا ", 36, false, Color::Rgba(255, 0, 0)}, {"بالعالم", 36, false, Color::Rgba(0, 0, 255)}};
    const auto layout = engine_->Layout(spans, Box(1000));
    ASSERT_EQ(layout.pieces.size(), 2u);
    const auto& first = layout.pieces[0].color == spans[0].color ? layout.pieces[0] : layout.pieces[1];
    const auto& last = layout.pieces[0].color == spans[0].color ? layout.pieces[1] : layout.pieces[0];
    EXPECT_GT(first.rect.x, last.rect.Right() - 1);

    // A left-to-right line keeps its order around an Arabic word.
    Spans mixed{{"abc ", 36, false, Color::Rgba(255, 0, 0)}, {"مرحبا", 36}, {" def", 36, false, Color::Rgba(0, 0, 255)}};
    const auto ltr = engine_->Layout(mixed, Box(1000));
    ASSERT_EQ(ltr.pieces.size(), 3u);
    EXPECT_EQ(ltr.pieces[0].color, mixed[0].color);
    EXPECT_LT(ltr.pieces[0].rect.x, ltr.pieces[1].rect.x);
    EXPECT_LT(ltr.pieces[1].rect.x, ltr.pieces[2].rect.x);
}

TEST_F(TextEngineTest, WrapsAtSpacesInsideWordsAndBetweenCjkCharacters) {
    const struct {
        const char* text;
        float width;
        int minLines;
    } cases[] = {
        {"The quick brown fox jumps over the lazy dog and keeps running far away", 260, 4},
        {"Pneumonoultramicroscopicsilicovolcanoconiosis", 200, 3},
        {"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。", 250, 4},
        {"नमस्ते दुनिया आप कैसे हैं मैं ठीक हूँ", 150, 3},
    };
    for (const auto& c : cases) {
        const auto spans = Plain(c.text);
        const auto layout = engine_->Layout(spans, Box(c.width));
        EXPECT_GE(layout.lineCount, c.minLines) << c.text;
        EXPECT_EQ(engine_->CountLines(spans, Box(c.width)), layout.lineCount) << c.text;
        float lastTop = -1;
        for (const auto& piece : layout.pieces) {
            EXPECT_LE(piece.rect.Right(), c.width + 1) << c.text;
            EXPECT_GT(piece.rect.y, lastTop) << c.text; // one piece per line, top to bottom
            lastTop = piece.rect.y;
        }
        EXPECT_EQ(int(layout.pieces.size()), layout.lineCount) << c.text;
        EXPECT_GT(layout.preferredSize.x, c.width) << c.text; // unwrapped
        const auto unwrapped = engine_->Layout(spans, Box(c.width, 400, false));
        EXPECT_EQ(unwrapped.lineCount, 1) << c.text;
        EXPECT_NEAR(unwrapped.preferredSize.x, layout.preferredSize.x, 1) << c.text;
    }
}

TEST_F(TextEngineTest, CjkLinesNeitherStartWithClosingNorEndWithOpeningPunctuation) {
    const float glyph = engine_->Measure("猫", 30).x;
    for (const char* text : {"猫猫猫。", "猫猫（猫", "猫猫猫」"}) {
        const auto layout = engine_->Layout(Plain(text, 30), Box(glyph * 3.5f));
        ASSERT_EQ(layout.lineCount, 2) << text;
        EXPECT_NEAR(layout.pieces[0].rect.width, 2 * glyph, 2) << text;
    }
}

TEST_F(TextEngineTest, NewlinesBreakAndEmptyLinesKeepTheirHeight) {
    const auto layout = engine_->Layout(Plain("one\ntwo\n\nfour"), Box(1000));
    EXPECT_EQ(layout.lineCount, 4);
    ASSERT_EQ(layout.pieces.size(), 3u);
    const float line = layout.pieces[1].rect.y - layout.pieces[0].rect.y;
    EXPECT_GT(line, 30);
    EXPECT_NEAR(layout.pieces[2].rect.y - layout.pieces[1].rect.y, 2 * line, 1);
    EXPECT_NEAR(layout.preferredSize.y, 4 * line, 2);
    EXPECT_EQ(engine_->Layout(Plain(""), Box(100)).lineCount, 0);
    EXPECT_EQ(engine_->CountLines(Plain("a\n"), Box(100)), 2);
}

TEST_F(TextEngineTest, AlignsLinesInTheBox) {
    const float w = 600, h = 300;
    const struct {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float x, y; // of the piece's centre, as a fraction of the free space
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
    };
    for (const auto& c : cases) {
        auto params = Box(w, h);
        params.horizontal = c.horizontal;
        params.vertical = c.vertical;
        const auto layout = engine_->Layout(Plain("Align me"), params);
        ASSERT_EQ(layout.pieces.size(), 1u);
        const Rect& r = layout.pieces[0].rect;
        EXPECT_NEAR(r.x, (w - r.width) * c.x, 1);
        EXPECT_NEAR(r.y, (h - layout.preferredSize.y) * c.y, 1);
    }
}

TEST_F(TextEngineTest, InlineSpritesSitInOrderAtTheirSize) {
    const std::uint8_t red[4] = {255, 0, 0, 255};
    const auto sprite = renderer_->CreateTexture(1, 1, red);
    Spans spans{{"Coins "}, {"", 40, false, Color::White(), sprite}, {" 25"}};
    const auto layout = engine_->Layout(spans, Box(1000));
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[1].texture, sprite);
    EXPECT_EQ(layout.pieces[1].rect.width, 40);
    EXPECT_EQ(layout.pieces[1].rect.height, 40);
    EXPECT_LE(layout.pieces[0].rect.Right(), layout.pieces[1].rect.x + 1);
    EXPECT_LE(layout.pieces[1].rect.Right(), layout.pieces[2].rect.x + 1);
}

TEST_F(TextEngineTest, CachedLayoutsAndLineCountsRenderNothing) {
    const Spans spans{{"Steady frame 安定", 30}, {" 🐱", 30, true}};
    const auto before = engine_->TexturesCreated();
    const auto first = engine_->Layout(spans, Box(1000));
    EXPECT_GT(engine_->TexturesCreated(), before);
    const auto afterFirst = engine_->TexturesCreated();
    const auto second = engine_->Layout(spans, Box(1000));
    EXPECT_EQ(engine_->TexturesCreated(), afterFirst);
    ASSERT_EQ(second.pieces.size(), first.pieces.size());
    for (std::size_t i = 0; i < first.pieces.size(); ++i) EXPECT_EQ(second.pieces[i].texture, first.pieces[i].texture);

    engine_->CountLines(Plain("Counted but never drawn"), Box(100));
    engine_->Measure("Measured but never drawn", 36);
    EXPECT_EQ(engine_->TexturesCreated(), afterFirst);
}

TEST_F(TextEngineTest, BoldIsWiderAndBrokenTextIsHarmless) {
    EXPECT_GT(engine_->Measure("Bold words", 36, true).x, engine_->Measure("Bold words", 36).x);
    const auto layout = engine_->Layout(Plain("\xff\xfe ok \xe3\x81"), Box(1000));
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_FALSE(layout.pieces.empty());
}

TEST(TextEngineFontsTest, MissingFamiliesAreSkippedWithOneWarningEach) {
    auto renderer = SdlRenderer::CreateHeadless(256, 128);
    std::vector<std::string> warnings;
    const auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const struct {
        std::vector<std::string> families;
    } cases[] = {
        {{"Tangocho Missing Sans", "Noto Sans"}},
        {{"Tangocho Missing Sans", "Noto Sans"}}, // warned already
        {{"Tangocho Missing Serif", "Tangocho Missing Mono"}}, // nothing left: fontconfig's default
    };
    for (const auto& c : cases) {
        TextEngine engine(*renderer, c.families);
        const auto layout = engine.Layout(Plain("Fallback"), Box(256));
        EXPECT_EQ(layout.pieces.size(), 1u);
        EXPECT_GT(layout.preferredSize.x, 50);
    }
    Log::SetSink(previous);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "FontLibrary:Load() font 'Tangocho Missing Sans' not found, falling back",
                            "FontLibrary:Load() font 'Tangocho Missing Serif' not found, falling back",
                            "FontLibrary:Load() font 'Tangocho Missing Mono' not found, falling back",
                        }));
}

struct Rendered {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool operator==(const Rendered&) const = default;
};

// A face's rendering of a few Latin and CJK characters, byte for byte.
Rendered Render(FontLibrary& library, const FontFace& face, int size) {
    Rendered rendered;
    const auto font = library.Open(face, size);
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font.get(), "Hg \u65e5\u672c", {255, 255, 255, 255}) : nullptr;
    if (!surface) return rendered;
    rendered.width = surface->w;
    rendered.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        rendered.pixels.insert(rendered.pixels.end(), row, row + surface->w * 4);
    }
    SDL_FreeSurface(surface);
    return rendered;
}

// What the background finder answers, and the faces it opens, are what a
// library finds and opens on demand, and a missing family is still warned
// about once.
TEST(TextEngineFontsTest, FacesFoundInTheBackgroundAreTheOnesFoundOnDemand) {
    std::vector<std::string> warnings;
    const auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const std::vector<std::string> families{"Noto Sans", "Noto Sans CJK JP", "Tangocho Missing Script"};
    const FontLibrary::Search search = FontLibrary::FindInBackground(families);
    FontLibrary early, later;
    for (const std::string& family : families)
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(family + (bold ? " bold" : ""));
            const std::optional<FontFace> found = early.Load(family, bold), again = later.Load(family, bold);
            ASSERT_EQ(found.has_value(), again.has_value());
            ASSERT_EQ(found.has_value(), family != "Tangocho Missing Script");
            if (!found) continue;
            EXPECT_EQ(found->path, again->path);
            EXPECT_EQ(found->index, again->index);
            EXPECT_EQ(found->syntheticBold, again->syntheticBold);
            for (const int size : {30, 16}) {
                const Rendered opened = Render(early, *found, size);
                EXPECT_GT(opened.width, 0);
                EXPECT_TRUE(opened == Render(later, *again, size)) << size;
            }
        }
    Log::SetSink(previous);
    EXPECT_EQ(warnings, (std::vector<std::string>{"FontLibrary:Load() font 'Tangocho Missing Script' not found, falling back"}));
}

// A face is opened once and set to each size it is asked for: set back to a
// size after another, it renders as a face opened at that size alone, in a
// hinted TrueType font and in the CJK one.
TEST(TextEngineFontsTest, AFaceSetBackToASizeRendersAsOneOpenedAtIt) {
    FontLibrary shared, alone;
    for (const char* family : {"Noto Sans", "Noto Sans CJK JP"}) {
        SCOPED_TRACE(family);
        const std::optional<FontFace> face = shared.Load(family, false);
        ASSERT_TRUE(face);
        const Rendered first = Render(shared, *face, 20), larger = Render(shared, *face, 44);
        ASSERT_GT(first.width, 0);
        EXPECT_GT(larger.height, first.height);
        EXPECT_TRUE(Render(shared, *face, 20) == first);
        EXPECT_TRUE(Render(alone, *face, 20) == first);
    }
}

} // namespace
} // namespace tg
