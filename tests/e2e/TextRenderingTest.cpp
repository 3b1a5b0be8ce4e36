#include "BinaryFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;

// Pixel rectangle of the screenshot, top row first.
struct PixelRect {
    int left, top, right, bottom;
};

struct Ink {
    int dark = 0;     // far from the white background
    int coloured = 0; // channels far apart (not grey)
    int red = 0, blue = 0;
    double redX = 0, blueX = 0; // mean x of red and of blue ink
};

Ink Measure(const Image& image, const PixelRect& r) {
    Ink ink;
    for (int y = std::max(0, r.top); y < std::min(image.height, r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(image.width, r.right); ++x) {
            const std::uint8_t* p = image.At(x, y);
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            if (255 - lo > 96) ++ink.dark;
            if (hi - lo > 96) ++ink.coloured;
            if (p[0] > 160 && p[1] < 96 && p[2] < 96) ++ink.red, ink.redX += x;
            if (p[2] > 160 && p[0] < 96 && p[1] < 96) ++ink.blue, ink.blueX += x;
        }
    if (ink.red) ink.redX /= ink.red;
    if (ink.blue) ink.blueX /= ink.blue;
    return ink;
}

// Runs the text sample scene once for the whole suite: its dump and screenshot.
class TextRendering : public BinaryFixture {
protected:
    static void SetUpTestSuite() { shared = {}; }

    void SetUp() override {
        BinaryFixture::SetUp();
        if (shared.image.width) return;
        const fs::path dump = dir / "tree.json", shot = dir / "text.png";
        const fs::path script = Write("s.txt", "load TextSample\nexpect scene TextSample\ndump " + dump.string() +
                                                   "\nscreenshot " + shot.string() + "\n");
        const RunResult run = RunHeadless({"--script", script.string()}, {"TANGOCHO_TEST_SCENES=1"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        shared.image = LoadPng(shot);
        const auto tree = nlohmann::json::parse(std::ifstream(dump));
        const float height = tree["screen"]["height"];
        // Scene space is y-up; the screenshot's rows go down.
        for (const auto& label : tree["objects"][0]["children"]) {
            const auto& r = label["rect"];
            const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
            shared.rects[label["name"]] = {int(x), int(height - (y + h)), int(x + w), int(height - y)};
        }
    }

    Ink Of(const std::string& label) const {
        const auto it = shared.rects.find(label);
        if (it == shared.rects.end()) {
            ADD_FAILURE() << "no label '" << label << "' in the dump";
            return {};
        }
        return Measure(shared.image, it->second);
    }

    struct Shared {
        Image image;
        std::map<std::string, PixelRect> rects;
    };
    static inline Shared shared;
};

TEST_F(TextRendering, EveryScriptLeavesInkInItsLabel) {
    for (const char* label : {"Japanese", "Arabic", "Hindi", "Emoji"}) {
        SCOPED_TRACE(label);
        EXPECT_GT(Of(label).dark, 800);
    }
}

TEST_F(TextRendering, NoInkFallsOutsideTheLabels) {
    const Ink all = Measure(shared.image, {0, 0, shared.image.width, shared.image.height});
    int inside = 0;
    for (const auto& [name, rect] : shared.rects)
        if (name != "Background") inside += Measure(shared.image, rect).dark;
    EXPECT_GT(all.dark, 0);
    EXPECT_LE(all.dark - inside, all.dark / 100) << "text drawn away from where its label is";
}

TEST_F(TextRendering, TheEmojiKeepsItsColoursOnABlackLabel) {
    EXPECT_GT(Of("Emoji").coloured, 800);
    EXPECT_LT(Of("Japanese").coloured, 50); // black text is grey at most
}

// Each line's first word is red and its second blue: a right-to-left line puts
// the first word on the right.
TEST_F(TextRendering, ArabicRunsRightToLeftAndLatinLeftToRight) {
    const Ink arabic = Of("ArabicLine");
    ASSERT_GT(arabic.red, 300);
    ASSERT_GT(arabic.blue, 300);
    EXPECT_GT(arabic.redX, arabic.blueX);

    const Ink latin = Of("LatinLine");
    ASSERT_GT(latin.red, 300);
    ASSERT_GT(latin.blue, 300);
    EXPECT_LT(latin.redX, latin.blueX);
}

} // namespace
} // namespace tg::e2e
