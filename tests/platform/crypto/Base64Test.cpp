#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tg {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Every way to decode must agree, and a decode in place that fails must leave the text as it was.
std::optional<Bytes> Decode(std::string_view text) {
    const std::optional<Bytes> bytes = Base64::Decode(text);
    std::string into = "left over";
    std::string inPlace(text);
    EXPECT_EQ(Base64::Decode(text, into), bytes.has_value());
    EXPECT_EQ(Base64::DecodeInPlace(inPlace), bytes.has_value());
    if (bytes) {
        EXPECT_EQ(ToBytes(into), *bytes);
        EXPECT_EQ(ToBytes(inPlace), *bytes);
    } else {
        EXPECT_EQ(inPlace, text);
    }
    return bytes;
}

TEST(Base64Test, EncodesAndDecodesRfc4648Vectors) {
    const struct { const char* plain; const char* encoded; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(ToBytes(c.plain)), c.encoded);
        EXPECT_EQ(Decode(c.encoded), ToBytes(c.plain)) << c.encoded;
    }
}

TEST(Base64Test, UsesStandardAlphabetAndNoLineBreaks) {
    EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff, 0xbf}), "+/+/");
    Bytes all(300);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.size(), 400u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Decode(text), all);
}

TEST(Base64Test, DecodeRejectsAnythingButStrictBase64) {
    const std::string_view rejects[] = {
        "Zg", "Zg=", "Zm9vY", "Z===", "====", "=Zm9", "Zm=v", "Zg==Zg==",
        " Zm9v", "Zm9v ", "Zm9v\n", "Zm9\nv", "Zm9-", "Zm9_", "Zm9*", "Zm9\xc3", std::string_view("Zm9\0", 4),
    };
    for (std::string_view text : rejects) EXPECT_FALSE(Decode(text)) << '"' << text << '"';
}

TEST(Base64Test, DecodeChecksEveryGroupOfALongText) {
    for (const std::size_t size : {3000u, 3001u, 3002u}) { // no padding, "==", "="
        Bytes bytes(size);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(Decode(text), bytes) << size;
    }
    const std::string text = Base64::Encode(Bytes(3000, 0x5a));
    for (const std::size_t at : {0u, 1u, 1998u, 2001u, 3996u, 3997u}) {
        for (const char bad : {'=', ' ', '-', '\0', '\x80', '\xff'}) {
            std::string broken = text;
            broken[at] = bad;
            EXPECT_FALSE(Decode(broken)) << at << ' ' << int(bad);
        }
    }
}

// OpenSSL as the judge: long inputs go through the wide path in blocks and end
// in the one-group-at-a-time path, so every length and every character counts.
std::string OpenSslEncode(const Bytes& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                                         static_cast<int>(bytes.size()))));
    return text;
}

TEST(Base64Test, EncodesAndDecodesAsOpenSslAtEveryLength) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size < 400; size += size < 100 ? 1 : 37) {
        Bytes bytes(size);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        const std::string text = Base64::Encode(bytes);
        ASSERT_EQ(text, OpenSslEncode(bytes)) << size;
        ASSERT_EQ(Decode(text), bytes) << size;
    }
}

TEST(Base64Test, DecodeTakesExactlyTheAlphabetAtEveryPlace) {
    Bytes bytes(72); // 96 characters without padding
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::string text = Base64::Encode(bytes);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (int c = 0; c < 256; ++c) {
            if (at + 1 == text.size() && c == '=') continue; // padding, as in the vectors above
            std::string changed = text;
            changed[at] = static_cast<char>(c);
            const std::optional<Bytes> decoded = Decode(changed);
            const std::size_t sextet = alphabet.find(static_cast<char>(c));
            ASSERT_EQ(decoded.has_value(), sextet != std::string_view::npos) << at << ' ' << c;
            if (!decoded) continue;
            Bytes expected(bytes.size());
            EVP_DecodeBlock(expected.data(), reinterpret_cast<const unsigned char*>(changed.data()),
                            static_cast<int>(changed.size()));
            ASSERT_EQ(*decoded, expected) << at << ' ' << c;
        }
    }
}

TEST(Base64Test, DecodesIntoAReusedBuffer) {
    std::string decoded = "left over";
    for (std::size_t size = 0; size < 200; ++size) {
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 151 + size * 7);
        ASSERT_TRUE(Base64::Decode(Base64::Encode(bytes), decoded)) << size;
        ASSERT_EQ(decoded, std::string(bytes.begin(), bytes.end())) << size;
    }
    EXPECT_FALSE(Base64::Decode("Zm9v Zg==", decoded));
    EXPECT_FALSE(Base64::Decode("Zm9vZg=", decoded));
}

} // namespace
} // namespace tg
