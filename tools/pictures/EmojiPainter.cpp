#include "tools/pictures/EmojiPainter.h"

#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/render/Texture.h"
#include "tools/pictures/CardShape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace tg {
namespace {

// The measuring size keeps any emoji's line box inside the picture.
constexpr float kMeasureShare = 0.55f;
// The ink's larger side, as a share of the picture.
constexpr float kPlainShare = 0.84f, kCardShare = 0.66f;
constexpr std::uint8_t kInkAlpha = 24;
constexpr int kMinSpread = 24;

void DrawQuad(Renderer& renderer, const Texture* texture, Rect rect, Color color) {
    const Vertex vertices[4] = {{{rect.x, rect.y}, color, {0, 0}},
                                {{rect.Right(), rect.y}, color, {1, 0}},
                                {{rect.Right(), rect.Top()}, color, {1, 1}},
                                {{rect.x, rect.Top()}, color, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, vertices, kIndices);
}

// One unwrapped line, centred in the picture.
TextLayoutResult LayOut(TextEngine& text, const std::string& emoji, float fontSize, int size) {
    const TextSpan span{.text = emoji, .size = fontSize};
    const TextLayoutParams params{.width = float(size), .height = float(size), .wrap = false,
                                  .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle};
    return text.Layout({&span, 1}, params);
}

Rect Union(const std::vector<TextPiece>& pieces) {
    if (pieces.empty()) return {};
    float left = pieces[0].rect.x, top = pieces[0].rect.y, right = pieces[0].rect.Right(),
          bottom = pieces[0].rect.Top();
    for (const auto& p : pieces) {
        left = std::min(left, p.rect.x), top = std::min(top, p.rect.y);
        right = std::max(right, p.rect.Right()), bottom = std::max(bottom, p.rect.Top());
    }
    return {left, top, right - left, bottom - top};
}

} // namespace

// Where the ink lies, as shares of the laid-out line box; its larger side in
// pixels at the measuring size; its mean colour.
struct EmojiPainter::Ink {
    Rect share;
    float side = 0;
    Color mean;
};

EmojiPainter::EmojiPainter(int size) : size_(size), renderer_(SdlRenderer::CreateHeadless(size, size)) {
    if (!renderer_) throw std::runtime_error("cannot create the headless renderer");
    text_ = std::make_unique<TextEngine>(*renderer_);
}

EmojiPainter::~EmojiPainter() = default;

std::vector<std::uint8_t> EmojiPainter::Paint(const std::vector<PicturePart>& parts, PictureStyle style) {
    if (parts.empty()) throw std::runtime_error("a picture of no emoji");
    std::map<std::string, Ink> inks;
    for (const auto& part : parts) {
        if (!inks.count(part.emoji)) inks.emplace(part.emoji, Measure(part.emoji));
    }
    const float area = size_ * (style == PictureStyle::Card ? kCardShare : kPlainShare);
    std::shared_ptr<Texture> card;
    if (style == PictureStyle::Card) {
        // Tinted after the first emoji, the picture's subject.
        const auto pixels = CardShape::Pixels(size_, CardShape::TintFor(inks.at(parts.front().emoji).mean));
        card = renderer_->CreateTexture(size_, size_, pixels.data());
    }
    renderer_->BeginFrame(Color::Clear());
    if (card) DrawQuad(*renderer_, card.get(), {0, 0, float(size_), float(size_)}, Color::White());
    for (const auto& part : parts) {
        const Ink& ink = inks.at(part.emoji);
        const Vector2 centre{size_ / 2.f + (part.x - 0.5f) * area, size_ / 2.f + (part.y - 0.5f) * area};
        // The line box grows with the font size, so the ink keeps its share of it.
        Draw(part.emoji, size_ * kMeasureShare * part.size * area / ink.side, ink, centre);
    }
    renderer_->EndFrame();
    return Read();
}

EmojiPainter::Ink EmojiPainter::Measure(const std::string& emoji) {
    const auto layout = LayOut(*text_, emoji, size_ * kMeasureShare, size_);
    const Rect box = Union(layout.pieces);
    renderer_->BeginFrame(Color::Clear());
    for (const auto& piece : layout.pieces) DrawQuad(*renderer_, piece.texture.get(), piece.rect, piece.color);
    renderer_->EndFrame();
    const auto pixels = Read();

    int left = size_, top = size_, right = -1, bottom = -1;
    double r = 0, g = 0, b = 0, weight = 0;
    std::uint8_t low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const std::uint8_t* p = &pixels[(std::size_t(y) * size_ + x) * 4];
            if (p[3] < kInkAlpha) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], weight += 255.0 * p[3];
            for (int c = 0; c < 3; ++c) low[c] = std::min(low[c], p[c]), high[c] = std::max(high[c], p[c]);
        }
    }
    if (right < 0 || box.Empty()) throw std::runtime_error("emoji '" + emoji + "' leaves no ink");
    // A character missing from the emoji font falls back to a one-colour box.
    const int spread = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    if (spread < kMinSpread) throw std::runtime_error("emoji '" + emoji + "' is drawn in one colour: not in the emoji font");
    Ink ink;
    ink.share = {(left - box.x) / box.width, (top - box.y) / box.height, (right + 1 - left) / box.width,
                 (bottom + 1 - top) / box.height};
    ink.side = float(std::max(right + 1 - left, bottom + 1 - top));
    ink.mean = {float(r / weight), float(g / weight), float(b / weight), 1};
    return ink;
}

void EmojiPainter::Draw(const std::string& emoji, float fontSize, const Ink& ink, Vector2 centre) {
    const auto layout = LayOut(*text_, emoji, fontSize, size_);
    const Rect box = Union(layout.pieces);
    const Rect inked{box.x + ink.share.x * box.width, box.y + ink.share.y * box.height, ink.share.width * box.width,
                     ink.share.height * box.height};
    const Vector2 shift{std::nearbyint(centre.x - inked.Center().x), std::nearbyint(centre.y - inked.Center().y)};
    for (const auto& piece : layout.pieces) {
        const Rect at{piece.rect.x + shift.x, piece.rect.y + shift.y, piece.rect.width, piece.rect.height};
        DrawQuad(*renderer_, piece.texture.get(), at, piece.color);
    }
}

// The frame is blended onto a clear target, which leaves its colours
// premultiplied by alpha; pictures are stored with straight alpha.
std::vector<std::uint8_t> EmojiPainter::Read() {
    std::vector<std::uint32_t> argb;
    int width = 0, height = 0;
    if (!renderer_->ReadPixels(argb, width, height)) throw std::runtime_error("cannot read the picture back");
    std::vector<std::uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t p = argb[i];
        const unsigned a = p >> 24;
        const auto straight = [a](unsigned c) { return std::uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
        rgba[4 * i] = straight((p >> 16) & 0xff);
        rgba[4 * i + 1] = straight((p >> 8) & 0xff);
        rgba[4 * i + 2] = straight(p & 0xff);
        rgba[4 * i + 3] = std::uint8_t(a);
    }
    return rgba;
}

} // namespace tg
