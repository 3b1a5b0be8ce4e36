#include "data/ColorExtensionMethods.h"
#include "data/ColorFunc.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tg {
namespace {

TEST(ColorFuncTest, ChannelsRoundHalfToEvenAndAreNotClamped) {
    struct Case {
        float value;
        const char* hex;
    };
    for (const Case& c : {Case{0.5f, "80"}, Case{0.3f, "4C"}, Case{0.1f, "1A"}, Case{1.0f, "FF"}, Case{0.0f, "00"},
                          Case{1.5f, "17E"}, Case{-0.5f, "FFFFFF80"}})
        EXPECT_EQ(ColorFunc::NormalizedFloatToHex(c.value), c.hex) << c.value;
    EXPECT_EQ(ColorFunc::HexToNormalizedFloat("FF"), 1.0f);
    EXPECT_EQ(ColorFunc::HexToNormalizedFloat("80"), 128.0f / 255.0f);
    EXPECT_EQ(ColorFunc::HexToNormalizedFloat("cc"), 0.8f);
}

TEST(ColorFuncTest, TextsOfSixOrEightDigits) {
    EXPECT_EQ(ColorFunc::GetColorFromString("322F59"), Color::Rgba(0x32, 0x2F, 0x59));
    EXPECT_EQ(ColorFunc::GetColorFromString("000000cc"), (Color{0, 0, 0, 0.8f}));
    // Only exactly eight characters carry alpha.
    EXPECT_EQ(ColorFunc::GetColorFromString("322F59A"), Color::Rgba(0x32, 0x2F, 0x59));
    EXPECT_EQ(ColorFunc::GetColorFromString("322F59ccZZ"), Color::Rgba(0x32, 0x2F, 0x59));
    EXPECT_EQ(ColorFunc::GetStringFromColor(ColorFunc::GetColorFromString("ffffffcc")), "FFFFFFCC");
    EXPECT_EQ(ColorFunc::GetStringFromColor(Color::Rgba(0x32, 0x2F, 0x59)), "322F59FF");
    EXPECT_EQ(ColorExtensionMethods::HexColor(Color::White(), "000000"), Color::Black());
}

TEST(ColorFuncTest, ShortOrInvalidTextsThrow) {
    for (const char* text : {"", "12345", "GG0000", "00 000", "+10000", "-10000", "0000001Z", "0x0000"})
        EXPECT_THROW(ColorFunc::GetColorFromString(text), std::invalid_argument) << '"' << text << '"';
    EXPECT_THROW(ColorFunc::HexToNormalizedFloat(""), std::invalid_argument);
    EXPECT_THROW(ColorFunc::HexToNormalizedFloat("1FFFFFFFF"), std::invalid_argument);
}

} // namespace
} // namespace tg
