#include "LocalizeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace tg;
using namespace tg::test;

namespace {

// Ink of a rectangle of the frame, by pixel rows: black or grey text, and red.
struct Row {
    int dark = 0, red = 0;
    int darkLeft = 1 << 30, darkRight = -1, redLeft = 1 << 30, redRight = -1;
    double darkX = 0, redX = 0; // sums of x
};

// A line of text: consecutive rows with ink.
struct Band {
    int top = 0, bottom = 0;
    Row ink;
};

class LocalizeScreenshotTest : public LocalizeFixture {
protected:
    void SetUp() override {
        LocalizeFixture::SetUp();
        UiSystem::Get().SetRenderer(renderer_);
        UiSystem::Get().clearColor = Color::White();
        backend.draw = true;
        // The first word in red, so that the screenshot tells where it went.
        AddKey("GREETING", {{"en", "Welcome"},
                            {"ar", "<color=#FF0000>مرحبا</color> بكم في تانغوتشو لتعلم اليابانية"},
                            {"fa", "<color=#FF0000>بیشتر</color> بخوانید و ژاپنی را با تانغوتشو یاد بگیرید"}});
    }

    Text& Placed(SceneObject& object, Vector2 position, Vector2 size) {
        object.Transform().anchoredPosition = position;
        object.Transform().sizeDelta = size;
        Text& text = *object.GetComponent<Text>();
        text.fontSize = 64;
        text.color = Color::Black();
        return text;
    }

    // Rows of the label's rect in the last frame, top first.
    std::vector<Row> Rows(const Text& label, Rect& pixels) {
        std::vector<std::uint32_t> frame;
        int width = 0, height = 0;
        EXPECT_TRUE(renderer_->ReadPixels(frame, width, height));
        const Rect r = label.Transform().WorldRect(); // y up from the bottom
        pixels = {r.x, float(height) - (r.y + r.height), r.width, r.height};
        std::vector<Row> rows;
        for (int y = int(pixels.y); y < int(pixels.y + pixels.height); ++y) {
            Row& row = rows.emplace_back();
            for (int x = int(pixels.x); x < int(pixels.x + pixels.width); ++x) {
                const std::uint32_t p = frame[std::size_t(y) * width + x];
                const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
                if (red > 160 && green < 100 && blue < 100) {
                    ++row.red, row.redX += x;
                    row.redLeft = std::min(row.redLeft, x), row.redRight = std::max(row.redRight, x);
                } else if (std::max({red, green, blue}) < 128) {
                    ++row.dark, row.darkX += x;
                    row.darkLeft = std::min(row.darkLeft, x), row.darkRight = std::max(row.darkRight, x);
                }
            }
        }
        return rows;
    }

    static std::vector<Band> Bands(const std::vector<Row>& rows) {
        std::vector<Band> bands;
        bool inBand = false;
        for (int y = 0; y < int(rows.size()); ++y) {
            const Row& row = rows[y];
            if (!row.dark && !row.red) {
                inBand = false;
                continue;
            }
            if (!inBand) bands.push_back({y, y, {}});
            inBand = true;
            Band& band = bands.back();
            band.bottom = y;
            Row& ink = band.ink;
            ink.dark += row.dark, ink.red += row.red, ink.darkX += row.darkX, ink.redX += row.redX;
            ink.darkLeft = std::min(ink.darkLeft, row.darkLeft), ink.darkRight = std::max(ink.darkRight, row.darkRight);
            ink.redLeft = std::min(ink.redLeft, row.redLeft), ink.redRight = std::max(ink.redRight, row.redRight);
        }
        // Diacritics and dots above or below a line belong to it.
        std::erase_if(bands, [](const Band& b) { return b.bottom - b.top < 12; });
        return bands;
    }
};

TEST_F(LocalizeScreenshotTest, ArabicAndFarsiLinesRunFromTheRightWithJoinedLetters) {
    SceneObject& object = LabelObject("Greeting");
    Text& label = Placed(object, {0, 400}, {560, 420});
    Bind(object, "GREETING");
    // The first words with a non-joiner between letters: their unjoined width.
    Text& arabicApart = Placed(LabelObject("ArabicApart"), {0, -200}, {1000, 120});
    arabicApart.text = "<color=#FF0000>م\u200Cر\u200Cح\u200Cب\u200Cا</color>";
    Text& farsiApart = Placed(LabelObject("FarsiApart"), {0, -400}, {1000, 120});
    farsiApart.text = "<color=#FF0000>ب\u200Cی\u200Cش\u200Cت\u200Cر</color>";

    for (const char* language : {"ar", "fa"}) {
        SCOPED_TRACE(language);
        // From a left-to-right language: no layout is pending.
        LocalizationTable::SetCurrentLanguage("en");
        Frames();
        LocalizationTable::SetCurrentLanguage(language);
        Frames();
        Rect rect;
        for (const Row& row : Rows(label, rect)) ASSERT_EQ(row.dark + row.red, 0) << "invisible until laid out";

        Frames(2);
        const std::vector<Band> lines = Bands(Rows(label, rect));
        ASSERT_GE(lines.size(), 2u) << label.text;
        const float right = rect.x + rect.width;
        float widestGap = 0;
        for (const Band& line : lines) {
            const int inkRight = std::max(line.ink.darkRight, line.ink.redRight);
            EXPECT_GT(inkRight, right - 40) << "flush right, but for the first line's space";
            widestGap = std::max(widestGap, std::min(line.ink.darkLeft, line.ink.redLeft) - rect.x);
        }
        EXPECT_GT(widestGap, 60) << "a short line leaves room on the left";

        // The first word read is on the first line, at its right end.
        const Row& first = lines.front().ink;
        ASSERT_GT(first.red, 0);
        for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].ink.red, 0);
        EXPECT_GT(first.redX / first.red, first.darkX / first.dark);
        EXPECT_GT(first.redLeft, first.darkRight - 4) << "nothing of the rest to its right";

        // Joined letters take less room than the same letters apart.
        const auto apart = Bands(Rows(std::string(language) == "ar" ? arabicApart : farsiApart, rect));
        ASSERT_EQ(apart.size(), 1u);
        const int joinedWidth = first.redRight - first.redLeft, apartWidth = apart[0].ink.redRight - apart[0].ink.redLeft;
        EXPECT_LT(joinedWidth, apartWidth * 0.85) << joinedWidth << " vs " << apartWidth;
    }
}

} // namespace
