#include "platform/crypto/Base64.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace tg {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of each 12 bits: a save of a megabyte is encoded a
// half-group at a time.
constexpr std::array<std::array<char, 2>, 4096> pairs = [] {
    std::array<std::array<char, 2>, 4096> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {alphabet[i >> 6], alphabet[i & 63]};
    return table;
}();

// Each character's six bits already in their place in a group's 24 bits, one
// table per place, or a bit above them for a character not in the alphabet: one
// look-up per character both checks and decodes.
constexpr std::uint32_t notInAlphabet = 1u << 24;
constexpr std::array<std::array<std::uint32_t, 256>, 4> sextets = [] {
    std::array<std::array<std::uint32_t, 256>, 4> tables{};
    for (std::size_t place = 0; place < 4; ++place) {
        tables[place].fill(notInAlphabet);
        for (std::size_t i = 0; i < alphabet.size(); ++i)
            tables[place][static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint32_t>(i) << (18 - 6 * place);
    }
    return tables;
}();

std::uint32_t Group(const char* in) {
    const auto at = [in](int k) { return static_cast<unsigned char>(in[k]); };
    return sextets[0][at(0)] | sextets[1][at(1)] | sextets[2][at(2)] | sextets[3][at(3)];
}

// Decodes text (checked: a multiple of 4, not empty) into out, which has room for
// the groups' whole bytes; the padded size, or npos on a character not in the alphabet.
std::size_t DecodeGroups(std::string_view text, std::uint8_t* out) {
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    // The padding of the last group stands for zero bits.
    std::array<char, 4> last{};
    text.copy(last.data(), 4, text.size() - 4);
    for (std::size_t i = 0; i < padding; ++i) last[3 - i] = 'A';

    const std::size_t groups = text.size() / 4;
    std::uint32_t seen = 0;
    const auto put = [&seen](std::uint32_t bits, std::uint8_t* to) {
        seen |= bits;
        to[0] = static_cast<std::uint8_t>(bits >> 16);
        to[1] = static_cast<std::uint8_t>(bits >> 8);
        to[2] = static_cast<std::uint8_t>(bits);
    };
    for (std::size_t i = 0; i + 1 < groups; ++i) put(Group(text.data() + 4 * i), out + 3 * i);
    put(Group(last.data()), out + 3 * (groups - 1));
    if (seen & notInAlphabet) return std::string_view::npos;
    return groups * 3 - padding;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    const std::size_t groups = bytes.size() / 3, rest = bytes.size() % 3;
    std::string text;
    if (groups >= text.max_size() / 4 - 1) throw std::length_error("Base64: input too large");
    text.resize((groups + (rest ? 1 : 0)) * 4);
    const std::uint8_t* in = bytes.data();
    char* out = text.data();
    const auto pair = [](std::uint64_t twelveBits) {
        std::uint16_t chars;
        std::memcpy(&chars, pairs[twelveBits & 0xfff].data(), 2);
        return std::uint64_t{chars};
    };
    static_assert(std::endian::native == std::endian::little, "the pairs are stored as one word");
    // Two groups at a time from eight bytes read at once, while eight are there.
    std::size_t i = 0;
    for (; i + 3 <= groups; i += 2, in += 6, out += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, in, 8);
        bits = __builtin_bswap64(bits);
        const std::uint64_t chars =
            pair(bits >> 52) | pair(bits >> 40) << 16 | pair(bits >> 28) << 32 | pair(bits >> 16) << 48;
        std::memcpy(out, &chars, 8);
    }
    for (; i < groups; ++i, in += 3, out += 4) {
        const std::uint32_t bits = std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
        std::memcpy(out, pairs[bits >> 12].data(), 2);
        std::memcpy(out + 2, pairs[bits & 0xfff].data(), 2);
    }
    if (rest) {
        const std::uint32_t bits = std::uint32_t{in[0]} << 16 | (rest == 2 ? std::uint32_t{in[1]} << 8 : 0);
        out[0] = alphabet[bits >> 18];
        out[1] = alphabet[bits >> 12 & 63];
        out[2] = rest == 2 ? alphabet[bits >> 6 & 63] : '=';
        out[3] = '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const std::size_t size = DecodeGroups(text, bytes.data());
    if (size == std::string_view::npos) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool Base64::Decode(std::string_view text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    if (text.empty()) return true;
    bytes.resize(text.size() / 4 * 3);
    const std::size_t size = DecodeGroups(text, reinterpret_cast<std::uint8_t*>(bytes.data()));
    if (size == std::string_view::npos) return false;
    bytes.resize(size);
    return true;
}

} // namespace tg
