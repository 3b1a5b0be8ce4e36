#include "platform/ui/RichText.h"

#include "platform/ui/UiSystem.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace tg {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// "key=value" with the key matched case-insensitively; nullopt otherwise.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view key) {
    if (tag.size() <= key.size() || tag[key.size()] != '=' || !EqualsIgnoreCase(tag.substr(0, key.size()), key)) return std::nullopt;
    return Unquote(tag.substr(key.size() + 1));
}

// `sprite name="x"`, `sprite name=x`, a quoted name holding spaces, and
// further attributes: tint=1 draws the sprite in the text's colour. Other
// attributes are ignored; a malformed one makes the tag text.
struct SpriteTag {
    std::string name;
    bool tint = false;

    static std::optional<SpriteTag> Parse(std::string_view tag) {
        constexpr std::string_view prefix = "sprite ";
        if (tag.size() <= prefix.size() || !EqualsIgnoreCase(tag.substr(0, prefix.size()), prefix)) return std::nullopt;
        SpriteTag sprite;
        std::string_view rest = tag.substr(prefix.size());
        while (true) {
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            if (rest.empty()) break;
            const std::size_t equals = rest.find('=');
            if (equals == std::string_view::npos || equals == 0) return std::nullopt;
            const std::string_view key = rest.substr(0, equals);
            rest.remove_prefix(equals + 1);
            std::size_t length = rest.find(' ');
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                const std::size_t close = rest.find(rest.front(), 1);
                if (close == std::string_view::npos) return std::nullopt;
                length = close + 1;
            }
            const std::string_view value = Unquote(rest.substr(0, length));
            rest.remove_prefix(std::min(length, rest.size()));
            if (EqualsIgnoreCase(key, "name")) sprite.name = std::string(value);
            else if (EqualsIgnoreCase(key, "tint")) sprite.tint = value == "1";
        }
        if (sprite.name.empty()) return std::nullopt;
        return sprite;
    }
};

struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

class Parser {
public:
    Parser(const TextSpan& base, RichText::Options options, std::vector<TextSpan>& out)
        : base_(base), options_(options), out_(out) {}

    void Run(std::string_view text) {
        std::size_t plain = 0; // start of text not yet emitted
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!options_.tags || text[i] != '<') continue;
            const std::size_t end = text.find('>', i + 1);
            if (end == std::string_view::npos) break;
            const std::string_view tag = text.substr(i + 1, end - i - 1);
            if (!IsTag(tag)) continue; // stays text; a later '<' may still open a tag
            Emit(text.substr(plain, i - plain));
            Apply(tag);
            plain = end + 1;
            i = end;
        }
        Emit(text.substr(plain));
    }

private:
    bool IsTag(std::string_view tag) const {
        if (EqualsIgnoreCase(tag, "b")) return true;
        if (EqualsIgnoreCase(tag, "/b")) return style_.bold > 0;
        if (EqualsIgnoreCase(tag, "/color")) return !style_.colors.empty();
        if (EqualsIgnoreCase(tag, "/size")) return !style_.sizes.empty();
        if (auto v = Attribute(tag, "color")) return RichText::ParseColor(*v).has_value();
        if (auto v = Attribute(tag, "size")) return ParseSize(*v).has_value();
        const auto sprite = SpriteTag::Parse(tag);
        return sprite && UiSystem::Get().InlineSprite(sprite->name);
    }

    // Only called for tags IsTag accepted.
    void Apply(std::string_view tag) {
        if (EqualsIgnoreCase(tag, "b")) ++style_.bold;
        else if (EqualsIgnoreCase(tag, "/b")) --style_.bold;
        else if (EqualsIgnoreCase(tag, "/color")) style_.colors.pop_back();
        else if (EqualsIgnoreCase(tag, "/size")) style_.sizes.pop_back();
        else if (auto c = Attribute(tag, "color")) style_.colors.push_back(*RichText::ParseColor(*c));
        else if (auto s = Attribute(tag, "size")) style_.sizes.push_back(*ParseSize(*s));
        else {
            const SpriteTag tagged = *SpriteTag::Parse(tag);
            TextSpan sprite = Current();
            if (!tagged.tint) sprite.color = Color::White();
            sprite.sprite = UiSystem::Get().InlineSprite(tagged.name);
            out_.push_back(std::move(sprite));
        }
    }

    static std::optional<float> ParseSize(std::string_view v) {
        float size = 0;
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
        if (error != std::errc() || end != v.data() + v.size() || size <= 0) return std::nullopt;
        return size;
    }

    TextSpan Current() const {
        TextSpan span;
        span.size = style_.sizes.empty() ? base_.size : style_.sizes.back();
        span.bold = base_.bold || style_.bold > 0;
        span.color = style_.colors.empty() ? base_.color : style_.colors.back();
        return span;
    }

    void Emit(std::string_view text) {
        if (text.empty()) return;
        TextSpan span = Current();
        TextSpan* last = out_.empty() ? nullptr : &out_.back();
        if (last && !last->sprite && last->size == span.size && last->bold == span.bold && last->color == span.color) {
            Append(last->text, text);
            return;
        }
        Append(span.text, text);
        out_.push_back(std::move(span));
    }

    void Append(std::string& to, std::string_view text) const {
        if (options_.upperCase)
            to += RichText::ToUpper(text);
        else
            to += text;
    }

    const TextSpan& base_;
    RichText::Options options_;
    std::vector<TextSpan>& out_;
    Style style_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::array<std::pair<std::string_view, Color>, 22> NamedColors{{
    {"aqua", Color::Rgba(0, 255, 255)},     {"black", Color::Rgba(0, 0, 0)},
    {"blue", Color::Rgba(0, 0, 255)},       {"brown", Color::Rgba(165, 42, 42)},
    {"cyan", Color::Rgba(0, 255, 255)},     {"darkblue", Color::Rgba(0, 0, 160)},
    {"fuchsia", Color::Rgba(255, 0, 255)},  {"green", Color::Rgba(0, 128, 0)},
    {"grey", Color::Rgba(128, 128, 128)},   {"gray", Color::Rgba(128, 128, 128)},
    {"lightblue", Color::Rgba(173, 216, 230)}, {"lime", Color::Rgba(0, 255, 0)},
    {"magenta", Color::Rgba(255, 0, 255)},  {"maroon", Color::Rgba(128, 0, 0)},
    {"navy", Color::Rgba(0, 0, 128)},       {"olive", Color::Rgba(128, 128, 0)},
    {"orange", Color::Rgba(255, 165, 0)},   {"purple", Color::Rgba(128, 0, 128)},
    {"red", Color::Rgba(255, 0, 0)},        {"silver", Color::Rgba(192, 192, 192)},
    {"white", Color::Rgba(255, 255, 255)},  {"yellow", Color::Rgba(255, 255, 0)},
}};

} // namespace

void RichText::Parse(std::string_view text, const TextSpan& base, Options options, std::vector<TextSpan>& out) {
    out.clear();
    Parser(base, options, out).Run(text);
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.size() == 7 || value.size() == 9) {
        if (value[0] != '#') return std::nullopt;
        int channels[4] = {0, 0, 0, 255};
        for (std::size_t i = 1; i < value.size(); i += 2) {
            const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = hi * 16 + lo;
        }
        return Color::Rgba(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const auto& [name, color] : NamedColors)
        if (EqualsIgnoreCase(value, name)) return color;
    return std::nullopt;
}

std::string RichText::ToUpper(std::string_view utf8) {
    std::string out;
    icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

} // namespace tg
