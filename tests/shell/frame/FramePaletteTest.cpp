#include "shell/frame/FramePalette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tg {
namespace {

// The contrast ratio of two opaque colours, as accessibility guidelines
// define it: 4.5 is the least for text of ordinary size.
double Luminance(Color c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FramePaletteTest, TextIsReadableOnItsGroundByDayAndByNight) {
    for (const bool night : {false, true}) {
        const FramePalette& p = night ? FramePalette::Night() : FramePalette::Day();
        const struct {
            const char* what;
            Color text, ground;
        } pairs[] = {
            {"a button's label", p.onAccent, p.accent}, {"a dialog's text", p.ink, p.card},
            {"a dialog's muted text", p.mutedInk, p.card}, {"a screen's text", p.ink, p.paper},
            {"a toast's text", p.card, p.ink},
        };
        for (const auto& [what, text, ground] : pairs)
            EXPECT_GE(Contrast(text, ground), 4.5) << what << (night ? " by night" : " by day");
    }
}

} // namespace
} // namespace tg
