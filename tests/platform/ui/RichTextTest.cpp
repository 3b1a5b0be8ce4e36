#include "platform/render/Texture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace tg;

namespace {

// "text|size|b|RRGGBBAA" per span, or "[sprite size]" ("[sprite size RRGGBBAA]"
// when tinted).
std::string Describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const TextSpan& s : spans) {
        if (!out.empty()) out += " / ";
        char style[64];
        auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
        if (s.sprite) {
            if (s.color == Color::White())
                std::snprintf(style, sizeof style, "[sprite %g]", s.size);
            else
                std::snprintf(style, sizeof style, "[sprite %g %02X%02X%02X%02X]", s.size, byte(s.color.r),
                              byte(s.color.g), byte(s.color.b), byte(s.color.a));
            out += style;
            continue;
        }
        std::snprintf(style, sizeof style, "|%g|%s|%02X%02X%02X%02X", s.size, s.bold ? "b" : "-", byte(s.color.r),
                      byte(s.color.g), byte(s.color.b), byte(s.color.a));
        out += s.text + style;
    }
    return out;
}

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiSystem::Get().RegisterInlineSprite("star", std::make_shared<Texture>(nullptr, 8, 8));
        UiSystem::Get().RegisterInlineSprite("Open Syllable", std::make_shared<Texture>(nullptr, 8, 8));
    }
    void TearDown() override { UiSystem::Get().Reset(); }

    static std::string Parse(const std::string& text, RichText::Options options = {}) {
        std::vector<TextSpan> spans;
        RichText::Parse(text, TextSpan{"", 36}, options, spans);
        return Describe(spans);
    }
};

} // namespace

TEST_F(RichTextTest, ParsesTheSubset) {
    struct Case {
        const char* text;
        const char* spans;
    };
    const Case cases[] = {
        {"plain", "plain|36|-|FFFFFFFF"},
        {"a<color=#FF0000>red</color>b", "a|36|-|FFFFFFFF / red|36|-|FF0000FF / b|36|-|FFFFFFFF"},
        {"<color=#00FF0080>half</color>", "half|36|-|00FF0080"},
        {"<color=red>x</color><color=\"Blue\">y", "x|36|-|FF0000FF / y|36|-|0000FFFF"},
        {"<size=50>big</size> small", "big|50|-|FFFFFFFF /  small|36|-|FFFFFFFF"},
        {"<B>bold</b>", "bold|36|b|FFFFFFFF"},
        {"<b>a<color=#0000FF>b<size=20>c</size>d</color>e</b>",
         "a|36|b|FFFFFFFF / b|36|b|0000FFFF / c|20|b|0000FFFF / d|36|b|0000FFFF / e|36|b|FFFFFFFF"},
        {"<b>a<color=red>b</b>c</color>d", "a|36|b|FFFFFFFF / b|36|b|FF0000FF / c|36|-|FF0000FF / d|36|-|FFFFFFFF"},
        {"x<sprite name=\"star\">y<size=20><sprite name=star>",
         "x|36|-|FFFFFFFF / [sprite 36] / y|36|-|FFFFFFFF / [sprite 20]"},
        {"<color=#EE222B>a</color><color=red><sprite name=\"Open Syllable\" tint=1><sprite name=star size=3>",
         "a|36|-|EE222BFF / [sprite 36 FF0000FF] / [sprite 36]"},
        // Shown as written:
        {"<sprite name=\"nope\">", "<sprite name=\"nope\">|36|-|FFFFFFFF"},
        {"<sprite name=\"Open Syllable>", "<sprite name=\"Open Syllable>|36|-|FFFFFFFF"},
        {"<sprite tint=1>", "<sprite tint=1>|36|-|FFFFFFFF"},
        {"<i>it</i>", "<i>it</i>|36|-|FFFFFFFF"},
        {"a</b></color></size>", "a</b></color></size>|36|-|FFFFFFFF"},
        {"<color=#12>x</color><color=nocolour>", "<color=#12>x</color><color=nocolour>|36|-|FFFFFFFF"},
        {"<size=0>a<size=big>b<size=>", "<size=0>a<size=big>b<size=>|36|-|FFFFFFFF"},
        {"1 < 2 > 0, x <b", "1 < 2 > 0, x <b|36|-|FFFFFFFF"},
        {"<<b>x</b>>", "<|36|-|FFFFFFFF / x|36|b|FFFFFFFF / >|36|-|FFFFFFFF"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.spans) << c.text;
}

TEST_F(RichTextTest, TagsOffAndUpperCase) {
    EXPECT_EQ(Parse("<b>x</b>", {false, false}), "<b>x</b>|36|-|FFFFFFFF");
    EXPECT_EQ(Parse("<b>x</b>", {false, true}), "<B>X</B>|36|-|FFFFFFFF");
    // Tags keep their case; letters with accents and other scripts go up, and
    // ß becomes SS.
    EXPECT_EQ(Parse("straße <color=red>ábc ωж</color> かな", {true, true}),
              "STRASSE |36|-|FFFFFFFF / ÁBC ΩЖ|36|-|FF0000FF /  かな|36|-|FFFFFFFF");
    EXPECT_EQ(RichText::ToUpper("\xff" "a"), "\xEF\xBF\xBD" "A") << "malformed bytes become U+FFFD";
}
