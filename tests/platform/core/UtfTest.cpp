#include "platform/core/Utf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tg {
namespace {

TEST(UtfTest, ValidTextConvertsBothWaysAndCountsUtf16Units) {
    const struct {
        const char* utf8;
        std::u16string utf16;
        std::u32string utf32;
    } cases[] = {
        {"", u"", U""},
        {"abc", u"abc", U"abc"},
        {"\u00e9t\u00e9", u"\u00e9t\u00e9", U"\u00e9t\u00e9"},
        {"\u3086\u304d", u"\u3086\u304d", U"\u3086\u304d"},
        {"a\U0001F600b", u"a\U0001F600b", U"a\U0001F600b"}, // outside the BMP: two units
        {"\u65e5\u672c\U00020B9F", u"\u65e5\u672c\U00020B9F", U"\u65e5\u672c\U00020B9F"},
        {"\uffff\U0010FFFF", u"\uffff\U0010FFFF", U"\uffff\U0010FFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf::ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf::ToUtf32(c.utf8), c.utf32);
        EXPECT_EQ(Utf::ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf::ToUtf8(c.utf32), c.utf8);
        EXPECT_EQ(Utf::Utf16Length(c.utf8), c.utf16.size());
    }
}

// One U+FFFD for each maximal invalid subpart, as Unicode recommends.
TEST(UtfTest, InvalidUtf8BecomesReplacementCharacters) {
    const struct {
        std::string bytes;
        std::u32string decoded;
    } cases[] = {
        {"\xff", U"\ufffd"},
        {"a\x80\x80" "b", U"a\ufffd\ufffdb"},          // stray continuation bytes
        {"\xc3", U"\ufffd"},                          // cut at the end
        {"\xe3\x81" "a", U"\ufffda"},                 // cut before an ASCII byte
        {"\xf0\x9f\x98" "\xe3\x81\x82", U"\ufffd\u3042"}, // cut before a lead byte
        {"\xc0\xaf", U"\ufffd\ufffd"},                // overlong '/'
        {"\xe0\x80\xaf", U"\ufffd\ufffd\ufffd"},
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},      // an encoded surrogate
        {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"}, // past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(Utf::ToUtf32(c.bytes), c.decoded);
        EXPECT_EQ(Utf::ToUtf16(c.bytes), Utf::ToUtf16(Utf::ToUtf8(c.decoded)));
        EXPECT_EQ(Utf::Utf16Length(c.bytes), c.decoded.size());
    }
}

TEST(UtfTest, InvalidUtf16AndCodePointsBecomeReplacementCharacters) {
    const struct {
        std::u16string utf16;
        const char* utf8;
    } cases[] = {
        {u"a\xD800" u"b", "a\ufffd" "b"},
        {u"\xDC00", "\ufffd"},
        {u"\xDC00\xD800", "\ufffd\ufffd"}, // a pair the wrong way round
        {u"\xD83D", "\ufffd"},             // a high surrogate at the end
    };
    for (const auto& c : cases) EXPECT_EQ(Utf::ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(Utf::ToUtf8(std::u32string{0xD800, 0x110000, U'x'}), "\ufffd\ufffdx");
}

TEST(UtfTest, Utf16SubstringCountsUnits) {
    const std::string text = "a\U0001F600b\u3042";
    const struct {
        std::size_t start, count;
        const char* part;
    } cases[] = {
        {0, 1, "a"},         {1, 2, "\U0001F600"}, {3, std::string::npos, "b\u3042"},
        {1, 1, "\ufffd"},    {2, 2, "\ufffd" "b"},  // a cut through the pair
        {4, 99, "\u3042"},   {5, 1, ""},           {9, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf::Utf16Substring(text, c.start, c.count), c.part) << c.start;
}

// Random bytes never hang or crash, and decode to text that stays the same
// through every conversion.
TEST(UtfTest, RandomBytesDecodeToStableText) {
    std::mt19937 engine(2024);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(engine)), '\0');
        for (char& b : bytes) b = static_cast<char>(byte(engine) < 128 ? byte(engine) | 0x80 : byte(engine));
        const std::u32string decoded = Utf::ToUtf32(bytes);
        ASSERT_LE(decoded.size(), bytes.size());
        const std::string clean = Utf::ToUtf8(decoded);
        ASSERT_EQ(Utf::ToUtf32(clean), decoded);
        ASSERT_EQ(Utf::ToUtf8(Utf::ToUtf16(bytes)), clean);
        ASSERT_EQ(Utf::Utf16Length(bytes), Utf::ToUtf16(clean).size());
    }
}

} // namespace
} // namespace tg
