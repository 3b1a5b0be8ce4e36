#include "platform/crypto/Aes256Ecb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tg {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

const Bytes nistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

// NIST SP 800-38A, F.1.5 ECB-AES256.Encrypt: ECB enciphers each block alone, so the
// four blocks as one message give the four cipher blocks followed by the padding block.
TEST(Aes256EcbTest, MatchesNistEcbVectorsAndRoundTrips) {
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8" "591ccb10d410ed26dc5ba74a31362870"
                                   "b6ed21b99ca6f4f9f153e7b1beafed1d" "23304b7a39f9f3ff067d8d8f9e24ecc7");
    const Aes256Ecb aes(nistKey);
    const Bytes cipher = aes.Encrypt(plain);
    ASSERT_EQ(cipher.size(), plain.size() + Aes256Ecb::BlockSize);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), expected);
    EXPECT_EQ(aes.Decrypt(cipher), plain);
}

TEST(Aes256EcbTest, FipsKnownAnswerBlock) {
    const Aes256Ecb aes(FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const Bytes cipher = aes.Encrypt(FromHex("00112233445566778899aabbccddeeff"));
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
}

TEST(Aes256EcbTest, PadsToWholeBlocksWithAFullBlockWhenAligned) {
    const Aes256Ecb aes(nistKey);
    const struct { std::size_t plain, cipher; } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}};
    for (const auto& c : cases) {
        const Bytes plain = Pattern(c.plain);
        const Bytes cipher = aes.Encrypt(plain);
        EXPECT_EQ(cipher.size(), c.cipher) << c.plain;
        EXPECT_EQ(aes.Decrypt(cipher), plain) << c.plain;
    }
}

TEST(Aes256EcbTest, DecryptRejectsBadLengthsPaddingAndKey) {
    const Aes256Ecb aes(nistKey);
    const Bytes cipher = aes.Encrypt(Pattern(20));
    Bytes badPadding = cipher;
    badPadding.back() ^= 0x5a;
    Bytes otherKey = nistKey;
    otherKey[0] ^= 1;

    EXPECT_FALSE(aes.Decrypt(Bytes{}));
    EXPECT_FALSE(aes.Decrypt(Bytes(cipher.begin(), cipher.end() - 1)));
    EXPECT_FALSE(aes.Decrypt(Bytes(cipher.begin(), cipher.begin() + 17)));
    EXPECT_FALSE(aes.Decrypt(badPadding));
    EXPECT_FALSE(Aes256Ecb(otherKey).Decrypt(cipher));
}

TEST(Aes256EcbTest, KeyMustBe32Bytes) {
    EXPECT_THROW(Aes256Ecb(Pattern(31)), std::invalid_argument);
    EXPECT_THROW(Aes256Ecb(Pattern(33)), std::invalid_argument);
    EXPECT_THROW(Aes256Ecb(Bytes{}), std::invalid_argument);
}

} // namespace
} // namespace tg
