#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <limits>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// Profiles are megabytes of Base64 and one character at a time was a third of a
// load's time; with AVX2, 24 bytes become 32 characters and back at once. The
// functions carry their own target so that nothing else is built for AVX2.
const bool hasAvx2 = __builtin_cpu_supports("avx2");

// The 24 bytes at in as 32 characters at out; in has 32 bytes readable.
__attribute__((target("avx2"))) void EncodeBlockAvx2(const std::uint8_t* in, char* out) {
    // Each lane takes 12 bytes: four groups of three, each group spread over 32 bits.
    const __m256i loaded =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12)), 1);
    const __m256i spread = _mm256_shuffle_epi8(
        loaded, _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, //
                                 1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
    // The four sextets of each group into the four bytes, first sextet first.
    const __m256i ac = _mm256_mulhi_epu16(_mm256_and_si256(spread, _mm256_set1_epi32(0x0fc0fc00)),
                                          _mm256_set1_epi32(0x04000040));
    const __m256i bd = _mm256_mullo_epi16(_mm256_and_si256(spread, _mm256_set1_epi32(0x003f03f0)),
                                          _mm256_set1_epi32(0x01000010));
    const __m256i sextets = _mm256_or_si256(ac, bd);
    // Sextet to character by the offset of its range: A-Z, a-z, 0-9, '+', '/'.
    __m256i range = _mm256_subs_epu8(sextets, _mm256_set1_epi8(51));
    range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(sextets, _mm256_set1_epi8(25)));
    const __m256i offsets = _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0, //
                                             65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_add_epi8(sextets, _mm256_shuffle_epi8(offsets, range)));
}

// Encodes whole blocks of 24 bytes while 32 stay readable; the bytes taken.
__attribute__((target("avx2"))) std::size_t EncodeBulkAvx2(std::span<const std::uint8_t> bytes, char* out) {
    std::size_t done = 0;
    for (; done + 32 <= bytes.size(); done += 24, out += 32) EncodeBlockAvx2(bytes.data() + done, out);
    return done;
}

// Decodes the 32 characters at in to 24 bytes and 8 of no meaning at out;
// false, with nothing written, if one is not of the alphabet.
__attribute__((target("avx2"))) bool DecodeBlockAvx2(const char* in, std::uint8_t* out) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    // A character is of the alphabet when the classes of its two nibbles share no bit.
    const __m256i nibbleMask = _mm256_set1_epi8(0x2f);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), nibbleMask);
    const __m256i low = _mm256_and_si256(text, nibbleMask);
    const __m256i lowClasses = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                                0x1a, 0x1b, 0x1b, 0x1b, 0x1a, //
                                                0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                                0x1a, 0x1b, 0x1b, 0x1b, 0x1a);
    const __m256i highClasses = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                                 0x10, 0x10, 0x10, 0x10, 0x10, //
                                                 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10,
                                                 0x10, 0x10, 0x10, 0x10, 0x10);
    if (!_mm256_testz_si256(_mm256_shuffle_epi8(lowClasses, low), _mm256_shuffle_epi8(highClasses, high)))
        return false;
    // Character to sextet by the offset of its high nibble ('/' shares '+'s).
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, //
                                             0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i slash = _mm256_cmpeq_epi8(text, nibbleMask);
    const __m256i sextets = _mm256_add_epi8(text, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(slash, high)));
    // Four sextets to 24 bits, then the three bytes of each group packed together.
    const __m256i pairs = _mm256_maddubs_epi16(sextets, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i packed = _mm256_shuffle_epi8(
        groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, //
                                 2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7)));
    return true;
}

// Decodes whole blocks up to the last three groups (the padding, and room for the
// bytes of no meaning); the characters taken, up to the first block not of the alphabet.
__attribute__((target("avx2"))) std::size_t DecodeBulkAvx2(std::string_view text, std::uint8_t* out) {
    std::size_t done = 0;
    for (; done + 32 + 12 <= text.size(); done += 32, out += 24)
        if (!DecodeBlockAvx2(text.data() + done, out)) break;
    return done;
}
#endif

// The group of four characters at in to three bytes at out (which may be in);
// false, with nothing written, if one is not of the alphabet.
bool DecodeGroup(const char* in, std::uint8_t* out) {
    const auto sextet = [in](int k) { return sextets[static_cast<unsigned char>(in[k])]; };
    const std::uint8_t a = sextet(0), b = sextet(1), c = sextet(2), d = sextet(3);
    if ((a | b | c | d) & notInAlphabet) return false;
    const std::uint32_t bits = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
    out[0] = static_cast<std::uint8_t>(bits >> 16);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits);
    return true;
}

struct Decoded {
    std::size_t groups; // decoded, in order, before the first with a character not in the alphabet
    std::size_t bytes;  // that the whole text means, once every group is decoded
};

// Decodes text, a non-empty multiple of 4 characters, into out, which has room
// for three bytes a group. out may be the text itself: a group's bytes never
// reach a group not yet read.
Decoded DecodeGroups(std::string_view text, std::uint8_t* out) {
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;

    // The padding of the last group stands for zero bits.
    std::array<char, 4> last{};
    text.copy(last.data(), 4, text.size() - 4);
    for (std::size_t i = 0; i < padding; ++i) last[3 - i] = 'A';

    const std::size_t groups = text.size() / 4;
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2) i = DecodeBulkAvx2(text, out) / 4;
#endif
    for (; i + 1 < groups; ++i)
        if (!DecodeGroup(text.data() + 4 * i, out + 3 * i)) return {i, 0};
    if (!DecodeGroup(last.data(), out + 3 * i)) return {i, 0};
    return {groups, groups * 3 - padding};
}

// Writes back the characters of the first groups decoded in place, the last
// group first, so that no group's bytes are written over before they are read.
// They had no padding, so their characters are the only ones for their bytes.
void EncodeBackInPlace(char* text, std::size_t groups) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = groups; i-- > 0;) {
        const auto* in = reinterpret_cast<const unsigned char*>(text + 3 * i);
        const std::uint32_t bits = std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
        char* to = text + 4 * i;
        for (int k = 0; k < 4; ++k) to[k] = alphabet[bits >> (18 - 6 * k) & 63];
    }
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
    std::size_t done = 0; // bytes encoded in blocks
#if defined(__x86_64__)
    if (hasAvx2) done = EncodeBulkAvx2(bytes, text.data());
#endif
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + done / 3 * 4),
                                        bytes.data() + done, static_cast<int>(bytes.size() - done));
    text.resize(done / 3 * 4 + static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (!Decodable(text)) return std::nullopt;
    if (text.empty()) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const Decoded decoded = DecodeGroups(text, bytes.data());
    if (decoded.groups < text.size() / 4) return std::nullopt;
    bytes.resize(decoded.bytes);
    return bytes;
}

bool Base64::Decode(std::string_view text, std::string& bytes) {
    bytes.clear();
    if (!Decodable(text)) return false;
    if (text.empty()) return true;
    bytes.resize(text.size() / 4 * 3);
    const Decoded decoded = DecodeGroups(text, reinterpret_cast<std::uint8_t*>(bytes.data()));
    if (decoded.groups < text.size() / 4) return false;
    bytes.resize(decoded.bytes);
    return true;
}

bool Base64::DecodeInPlace(std::string& text) {
    if (!Decodable(text)) return false;
    if (text.empty()) return true;
    const Decoded decoded = DecodeGroups(text, reinterpret_cast<std::uint8_t*>(text.data()));
    if (decoded.groups < text.size() / 4) {
        EncodeBackInPlace(text.data(), decoded.groups);
        return false;
    }
    text.resize(decoded.bytes);
    return true;
}

} // namespace tg
