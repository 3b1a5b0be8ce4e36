#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tg {
namespace {

TEST(Md5Test, MatchesRfc1321Vectors) {
    const struct { std::string_view text; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Md5::Hex(std::vector<std::uint8_t>(c.text.begin(), c.text.end())), c.digest) << c.text;
}

} // namespace
} // namespace tg
