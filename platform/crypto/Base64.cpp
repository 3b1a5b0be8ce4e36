#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace tg {
namespace {

constexpr std::uint8_t notInAlphabet = 0x80;

// Each character's six bits, or notInAlphabet. One look-up per character both
// checks and decodes, where EVP_DecodeBlock would need a pass of its own to check
// first (it skips white space and ignores the padding): saves run to megabytes.
constexpr std::array<std::uint8_t, 256> sextets = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(notInAlphabet);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}();

// Decodes text, a non-empty multiple of 4 characters, into out, which has room
// for three bytes a group; the bytes meant, or nothing on a character not in
// the alphabet.
std::optional<std::size_t> DecodeGroups(std::string_view text, std::uint8_t* out) {
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;

    // The padding of the last group stands for zero bits.
    std::array<char, 4> last{};
    text.copy(last.data(), 4, text.size() - 4);
    for (std::size_t i = 0; i < padding; ++i) last[3 - i] = 'A';

    const std::size_t groups = text.size() / 4;
    std::uint8_t seen = 0; // all sextets or-ed: notInAlphabet is set if one was
    const auto group = [&seen](const char* in, std::uint8_t* to) {
        const auto sextet = [in](int k) { return sextets[static_cast<unsigned char>(in[k])]; };
        const std::uint8_t a = sextet(0), b = sextet(1), c = sextet(2), d = sextet(3);
        seen |= a | b | c | d;
        const std::uint32_t bits = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
        to[0] = static_cast<std::uint8_t>(bits >> 16);
        to[1] = static_cast<std::uint8_t>(bits >> 8);
        to[2] = static_cast<std::uint8_t>(bits);
    };
    for (std::size_t i = 0; i + 1 < groups; ++i) group(text.data() + 4 * i, out + 3 * i);
    group(last.data(), out + 3 * (groups - 1));
    if (seen & notInAlphabet) return std::nullopt;
    return groups * 3 - padding;
}

// Nothing longer than Encode writes.
bool Decodable(std::string_view text) {
    return text.size() % 4 == 0 && text.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4 * 3))
        throw std::length_error("Base64: input too large");
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (!Decodable(text)) return std::nullopt;
    if (text.empty()) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const std::optional<std::size_t> size = DecodeGroups(text, bytes.data());
    if (!size) return std::nullopt;
    bytes.resize(*size);
    return bytes;
}

bool Base64::Decode(std::string_view text, std::string& bytes) {
    bytes.clear();
    if (!Decodable(text)) return false;
    if (text.empty()) return true;
    bytes.resize(text.size() / 4 * 3);
    const std::optional<std::size_t> size = DecodeGroups(text, reinterpret_cast<std::uint8_t*>(bytes.data()));
    if (!size) return false;
    bytes.resize(*size);
    return true;
}

} // namespace tg
