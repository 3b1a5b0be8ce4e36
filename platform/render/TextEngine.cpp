/*
 * Lays out styled spans as textures at whole-pixel positions. Lay is the one path for counting,
 * measuring and rendering: the analysis gives paragraphs, the line breaker cuts them into ranges
 * with the help of Width, MeasureLine splits each range into runs and takes their metrics, and
 * Place puts the runs in visual order and asks for their textures. Counting and measuring leave
 * that path before Place. The paragraph and run buffers belong to the engine and are refilled by
 * each layout, so one engine does one layout at a time.
 */
#include "platform/render/TextEngine.h"

#include "platform/render/FontChain.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/LineBreaker.h"
#include "platform/render/RunCache.h"
#include "platform/render/TextAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tg {
namespace {

// An inline sprite sits on the baseline like an emoji glyph, a fifth below it.
constexpr float kSpriteAscent = 0.8f;

// Count stops once the lines are broken, Measure once their heights are summed.
enum class Pass { Count, Measure, Render };

// Halves go to the even neighbour in the default rounding mode: 12.5 gives 12, 13.5 gives 14. The
// lower limit keeps a size of 0.3 from becoming 0.
int PixelSize(float size) { return std::clamp(int(std::nearbyint(size)), 1, 2048); }

// A run: characters of one line with one span, font, script and level.
struct Run {
    int begin = 0, end = 0;
    int span = 0;
    bool sprite = false, blank = false;
    std::uint8_t level = 0;
    RunStyle style;
    RunMetrics metrics;
};

// The line's runs are a slice of lineRuns, held as indexes because that vector still grows while
// later lines are measured.
struct PlacedLine {
    std::size_t firstRun = 0, runCount = 0;
    float width = 0, ascent = 0, height = 0;
};

// Needs begin < limit and returns at least begin + 1, so the loops that call it move on. A sprite
// is a run by itself, even beside another sprite.
int RunEnd(const std::vector<TextChar>& chars, int begin, int limit) {
    const TextChar& first = chars[begin];
    int end = begin + 1;
    if (first.sprite) return end;
    while (end < limit && !chars[end].sprite && chars[end].span == first.span && chars[end].font == first.font &&
           chars[end].script == first.script && chars[end].level == first.level) {
        ++end;
    }
    return end;
}

} // namespace

struct TextEngine::Impl {
    // Declared in the order they depend on each other: fonts close before SDL_ttf quits.
    FontLibrary library;
    FontChain fonts;
    RunCache runs;
    std::vector<TextParagraph> paragraphs; // of the text being laid out
    std::vector<Run> lineRuns;
    std::vector<std::uint8_t> levels;
    std::vector<int> order;

    Impl(Renderer& renderer, const std::vector<std::string>& families) : fonts(library, families), runs(fonts, renderer) {}

    RunStyle StyleOf(const TextChar& ch, const TextSpan& span) const {
        // With the size rounded here, spans of 15.8 and 16.2 share a style when the rest is equal.
        return {ch.font, PixelSize(span.size), span.bold, ch.script, ch.level % 2 == 1};
    }

    // The line breaker calls this for the ranges it tries. It must split runs and size sprites as
    // MeasureLine does, or a line judged to fit could come out with another width.
    float Width(std::span<const TextSpan> spans, const TextParagraph& paragraph, int begin, int end) {
        const auto& chars = paragraph.chars;
        float width = 0;
        for (int b = begin; b < end;) {
            const int e = RunEnd(chars, b, end);
            const TextSpan& span = spans[chars[b].span];
            width += chars[b].sprite ? span.size : runs.Measure(StyleOf(chars[b], span), paragraph.Text(b, e)).width;
            b = e;
        }
        return width;
    }

    // Appends the line's runs in logical order, with their metrics.
    PlacedLine MeasureLine(std::span<const TextSpan> spans, const TextParagraph& paragraph, LineRange range,
                           std::vector<Run>& out) {
        PlacedLine line{out.size(), 0};
        // Ascent and descent are maximised separately because the runs share a baseline: ascent 10
        // with height 12 beside ascent 8 with height 13 makes a line of 10 + 5 = 15, higher than
        // either run.
        float descent = 0;
        const auto& chars = paragraph.chars;
        for (int b = range.begin; b < range.end;) {
            Run run;
            run.begin = b;
            run.end = RunEnd(chars, b, range.end);
            run.span = chars[b].span;
            run.sprite = chars[b].sprite;
            run.level = chars[b].level;
            // A blank run still counts towards the line's width; Place just asks for no texture.
            run.blank = std::all_of(chars.begin() + b, chars.begin() + run.end, [](const TextChar& c) { return c.space; });
            const TextSpan& span = spans[run.span];
            if (run.sprite) {
                run.metrics = {span.size, span.size, span.size * kSpriteAscent};
            } else {
                run.style = StyleOf(chars[b], span);
                run.metrics = runs.Measure(run.style, paragraph.Text(b, run.end));
            }
            line.width += run.metrics.width;
            line.ascent = std::max(line.ascent, run.metrics.ascent);
            descent = std::max(descent, run.metrics.height - run.metrics.ascent);
            out.push_back(run);
            b = run.end;
        }
        // A range without runs, from an empty paragraph, still takes a line's height, that of the
        // first font at the size of the paragraph's span.
        if (out.size() == line.firstRun) {
            const TextSpan& span = spans[paragraph.span];
            const RunMetrics empty = runs.LineMetrics(fonts.First(), PixelSize(span.size), span.bold);
            line.ascent = empty.ascent;
            descent = empty.height - empty.ascent;
        }
        line.runCount = out.size() - line.firstRun;
        line.height = line.ascent + descent;
        return line;
    }

    // Reads the line's slice of lineRuns, so the runs MeasureLine appended must still be there.
    void Place(std::span<const TextSpan> spans, const TextParagraph& paragraph, const PlacedLine& line, float x,
               float top, std::vector<TextPiece>& pieces) {
        levels.clear();
        for (std::size_t r = 0; r < line.runCount; ++r) levels.push_back(lineRuns[line.firstRun + r].level);
        TextAnalysis::VisualOrder(levels, order);
        for (int index : order) {
            const Run& run = lineRuns[line.firstRun + index];
            const TextSpan& span = spans[run.span];
            // The drawn position is rounded but x keeps its fraction, so errors do not add up:
            // runs 10.4 wide start at 0, 10 and 21. The difference in ascent puts runs on one
            // baseline: a run of ascent 10 in a line of ascent 16 starts 6 lower.
            const Rect rect{std::nearbyint(x), std::nearbyint(top + line.ascent - run.metrics.ascent), run.metrics.width,
                            run.metrics.height};
            // Moves on before the tests below, so a blank run or one without a texture keeps its
            // space.
            x += run.metrics.width;
            if (run.sprite) {
                if (span.sprite) pieces.push_back({span.sprite, rect, Color::White()});
            } else if (!run.blank && run.metrics.width > 0) { // invisible marks draw nothing
                if (auto texture = runs.Render(run.style, paragraph.Text(run.begin, run.end))) {
                    // Colour glyphs keep their own colours; only the label's alpha applies.
                    const Color tint = fonts.IsColor(run.style.font) ? Color::White().WithAlpha(span.color.a) : span.color;
                    pieces.push_back({std::move(texture), rect, tint});
                }
            }
        }
    }

    TextLayoutResult Lay(std::span<const TextSpan> spans, const TextLayoutParams& params, Pass pass) {
        TextLayoutResult result;
        if (fonts.First() < 0) return result;
        TextAnalysis::Paragraphs(spans, fonts, paragraphs);
        // Empty text gives a result of no lines and no size. A lone newline makes two paragraphs
        // and so goes on.
        if (paragraphs.size() == 1 && paragraphs[0].chars.empty()) return result;

        // A width of zero or less turns wrapping off, and no line is then too wide.
        const bool wrap = params.wrap && params.width > 0;
        const float maxWidth = wrap ? params.width : std::numeric_limits<float>::infinity();
        // Points into paragraphs, which must not change until the last line is placed.
        std::vector<std::pair<const TextParagraph*, LineRange>> lines;
        for (const auto& paragraph : paragraphs) {
            const auto broken = LineBreaker::Break(paragraph.chars, maxWidth, [&](int begin, int end) {
                return Width(spans, paragraph, begin, end);
            });
            result.preferredSize.x = std::max(result.preferredSize.x, broken.naturalWidth);
            for (const auto& range : broken.lines) lines.emplace_back(&paragraph, range);
        }
        result.lineCount = int(lines.size());
        if (pass == Pass::Count) return result;

        // Cleared once per layout, not per line, as each line's firstRun counts from the start of
        // this vector.
        lineRuns.clear();
        std::vector<PlacedLine> placed;
        placed.reserve(lines.size());
        float total = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            placed.push_back(MeasureLine(spans, *lines[i].first, lines[i].second, lineRuns));
            // Spacing scales every line but the last: three lines of 20 at spacing 1.5 make 30 +
            // 30 + 20 = 80. The extra space below the last line would otherwise shift centred and
            // bottom-aligned text.
            total += i + 1 < lines.size() ? placed.back().height * params.lineSpacing : placed.back().height;
        }
        result.preferredSize.y = total;
        if (pass == Pass::Measure) return result;

        float top = 0;
        // Text higher than the box gets a negative top: 80 in a box of 60 starts at -10 when
        // centred and at -20 when set at the bottom.
        if (params.vertical == VerticalAlign::Middle) top = (params.height - total) / 2;
        if (params.vertical == VerticalAlign::Bottom) top = params.height - total;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PlacedLine& line = placed[i];
            float x = 0;
            // Each line is aligned by its own width; one wider than the box starts left of 0.
            if (params.horizontal == HorizontalAlign::Center) x = (params.width - line.width) / 2;
            if (params.horizontal == HorizontalAlign::Right) x = params.width - line.width;
            Place(spans, *lines[i].first, line, x, top, result.pieces);
            top += line.height * params.lineSpacing;
        }
        return result;
    }
};

TextEngine::TextEngine(Renderer& renderer) : TextEngine(renderer, FontChain::DefaultFamilies()) {}

TextEngine::TextEngine(Renderer& renderer, const std::vector<std::string>& families)
    : impl_(std::make_unique<Impl>(renderer, families)) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
TextEngine::~TextEngine() = default;

TextLayoutResult TextEngine::Layout(std::span<const TextSpan> spans, const TextLayoutParams& params) {
    return impl_->Lay(spans, params, Pass::Render);
}

int TextEngine::CountLines(std::span<const TextSpan> spans, const TextLayoutParams& params) {
    return impl_->Lay(spans, params, Pass::Count).lineCount;
}

Vector2 TextEngine::Measure(const std::string& utf8, float size, bool bold) {
    const TextSpan span{utf8, size, bold};
    TextLayoutParams params;
    // Without wrapping, the width returned is the largest natural width among the paragraphs, and
    // only newlines add to the height.
    params.wrap = false;
    return impl_->Lay({&span, 1}, params, Pass::Measure).preferredSize;
}

bool TextEngine::IsRightToLeft(const std::string& utf8) { return TextAnalysis::IsRightToLeft(utf8); }

std::uint64_t TextEngine::TexturesCreated() const { return impl_->runs.TexturesCreated(); }

} // namespace tg
