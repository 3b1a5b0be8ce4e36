#include "platform/core/JsonWriter.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tg {
namespace {

// The bytes a string cannot hold as they are: control characters, quote and backslash.
constexpr std::array<bool, 256> escaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

// Whether any of eight bytes needs an escape: below 0x20, a quote or a backslash.
bool NeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = ones * 0x80;
    const auto anyZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    return ((bytes - ones * 0x20) & ~bytes & highs) | anyZero(bytes ^ (ones * '"')) | anyZero(bytes ^ (ones * '\\'));
}

// Longest escape of one byte: \u00XX.
constexpr std::size_t maxEscape = 6;

// The room is sized (and so zeroed) this much at a time, within the capacity
// reserved ahead: the zeroing of a megabyte at once would have left the cache
// before the text reaches it.
constexpr std::size_t slice = 16 * 1024;

} // namespace

JsonWriter::JsonWriter(bool indented, std::size_t expectedSize) : indented_(indented) {
    text_.reserve(expectedSize);
    at_ = text_.data();
    Grow(0);
}

std::string JsonWriter::Take() {
    text_.resize(static_cast<std::size_t>(at_ - text_.data()));
    at_ = end_ = nullptr;
    return std::move(text_);
}

void JsonWriter::Grow(std::size_t size) {
    const std::size_t used = static_cast<std::size_t>(at_ - text_.data());
    text_.resize(used + std::max(size, slice)); // beyond the capacity the string doubles it
    at_ = text_.data() + used;
    end_ = text_.data() + text_.size();
}

void JsonWriter::Put(std::string_view s) {
    std::memcpy(Room(s.size()), s.data(), s.size());
    at_ += s.size();
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    Put(indented_ ? std::string_view(": ") : std::string_view(":"));
    afterKey_ = true;
}

void JsonWriter::IndentedFieldKey(std::string_view name) {
    IndentedSeparate();
    char* at = Room(name.size() + 4);
    *at++ = '"';
    at = std::copy_n(name.data(), name.size(), at);
    at = std::copy_n("\": ", 3, at);
    at_ = at;
    afterKey_ = true;
}

void JsonWriter::Unsigned(std::uint64_t value) {
    BeginValue();
    char* at = Room(maxInteger);
    at_ = std::to_chars(at, at + maxInteger, value).ptr;
}

void JsonWriter::Double(double value) {
    BeginValue();
    if (!std::isfinite(value)) return Put("null");
    // What nlohmann's serializer writes for a double: its Grisu2, which differs
    // from std::to_chars in the last digit of about one double in a hundred.
    char* at = Room(64);
    at_ = nlohmann::detail::to_chars(at, at + 64, value);
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    Quoted(value);
}

void JsonWriter::IndentedSeparate() {
    char* at = Room(2 + static_cast<std::size_t>(depth_) * 4);
    if (!empty_) *at++ = ',';
    empty_ = false;
    *at++ = '\n';
    at_ = std::fill_n(at, static_cast<std::size_t>(depth_) * 4, ' ');
}

void JsonWriter::IndentedClose(char bracket) {
    char* at = Room(2 + static_cast<std::size_t>(depth_) * 4);
    *at++ = '\n';
    at = std::fill_n(at, static_cast<std::size_t>(depth_) * 4, ' ');
    *at++ = bracket;
    at_ = at;
    empty_ = false;
}

void JsonWriter::Quoted(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    const char* const in = value.data();
    const std::size_t size = value.size();
    const std::size_t start = static_cast<std::size_t>(Room(size + 2) - text_.data());
    char* at = at_;
    *at++ = '"';
    std::uint64_t seen = 0; // every byte or-ed: the high bit tells of UTF-8 to check
    for (std::size_t i = 0; i < size;) {
        if (size - i >= 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, in + i, 8);
            if (!NeedsEscape(bytes)) {
                std::memcpy(at, &bytes, 8);
                at += 8, i += 8;
                seen |= bytes;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(in[i++]);
        seen |= c;
        if (!escaped[c]) {
            *at++ = static_cast<char>(c);
            continue;
        }
        // Room for this escape, the rest as it is and the closing quote.
        if (static_cast<std::size_t>(end_ - at) < maxEscape + size - i + 1) {
            at_ = at;
            at = Room(maxEscape + size - i + 1);
        }
        *at++ = '\\';
        switch (c) {
        case '"': *at++ = '"'; break;
        case '\\': *at++ = '\\'; break;
        case '\b': *at++ = 'b'; break;
        case '\f': *at++ = 'f'; break;
        case '\n': *at++ = 'n'; break;
        case '\r': *at++ = 'r'; break;
        case '\t': *at++ = 't'; break;
        default:
            at = std::copy_n("u00", 3, at);
            *at++ = hex[c >> 4];
            *at++ = hex[c & 0xF];
        }
    }
    *at++ = '"';
    at_ = at;
    if ((seen & 0x8080808080808080) && !simdjson::validate_utf8(value.data(), value.size())) {
        // Rare: nlohmann's own replacement, whose rules for where a bad sequence ends are its own.
        at_ = text_.data() + start;
        Put(nlohmann::ordered_json(std::string(value)).dump(-1, ' ', false,
                                                             nlohmann::ordered_json::error_handler_t::replace));
    }
}

} // namespace tg
