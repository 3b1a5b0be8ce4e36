#pragma once

#include "platform/core/JsonRecord.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tg::json_detail {

// Reads a text as Json::Write writes it (compact or indented) in one pass,
// straight from the text: every record's keys all there, once each, in the
// order Fields() names them; strings without escapes or control characters;
// every value of its field's own kind (a whole number in range for an integer
// or enumeration, a number with a fraction or an exponent for a float); map keys
// unique; the whole text valid UTF-8 and nothing after the value. It gives up
// (false, out partly written) at anything else - a missing, unknown, repeated or
// reordered key, a null, an escape, a value the general reader would convert,
// warn about or skip - and the general reader (JsonDecode.h) then reads the
// text. What it takes it decodes as the general reader decodes it into a fresh
// value. out need not be fresh: every field is written, and its lists and
// strings keep their storage. A profile is a megabyte of such text: matching it
// as written costs a fraction of a general parse.
template <typename T>
bool ReadInOrder(std::string_view text, T& out);

// The text still to read; every step checks for its end.
struct InOrderText {
    const char* at;
    const char* end;

    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }
    bool Take(char c) {
        SkipSpace();
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }
    // A string's bytes up to its closing quote, which is passed.
    bool Quoted(std::string_view& text) {
        if (!Take('"')) return false;
        const char* const start = at;
        for (; at != end; ++at) {
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') break;
            if (c == '\\' || c < 0x20) return false;
        }
        if (at == end) return false;
        text = std::string_view(start, static_cast<std::size_t>(at - start));
        ++at;
        return true;
    }
    // A key spelled as the literal, and its colon.
    template <std::size_t Size>
    bool Key(const char (&key)[Size]) {
        if (!Take('"')) return false;
        if (static_cast<std::size_t>(end - at) < Size || std::memcmp(at, key, Size - 1) != 0 || at[Size - 1] != '"')
            return false;
        at += Size;
        return Take(':');
    }
    // A whole number of at most 19 digits; longer ones are left to the general reader.
    bool Whole(bool& negative, std::uint64_t& magnitude) {
        SkipSpace();
        negative = at != end && *at == '-';
        if (negative) ++at;
        if (at == end || static_cast<unsigned char>(*at - '0') > 9) return false;
        magnitude = 0;
        if (*at == '0') {
            ++at;
            return true;
        }
        const char* const start = at;
        while (at != end && static_cast<unsigned char>(*at - '0') <= 9) magnitude = magnitude * 10 + (*at++ - '0');
        return at - start <= 19;
    }
    // A number with a fraction or an exponent, in JSON's form.
    bool Floating(double& value) {
        SkipSpace();
        const char* const start = at;
        const auto digits = [this] {
            const char* const first = at;
            while (at != end && static_cast<unsigned char>(*at - '0') <= 9) ++at;
            return at != first;
        };
        if (at != end && *at == '-') ++at;
        if (at == end || (*at == '0' ? (++at, false) : !digits())) return false;
        bool floating = false;
        if (at != end && *at == '.') {
            ++at;
            if (!digits()) return false;
            floating = true;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (!digits()) return false;
            floating = true;
        }
        if (!floating) return false;
        // Both round correctly, so the double is the one a general parse gives.
        const std::from_chars_result read = std::from_chars(start, at, value);
        return read.ec == std::errc() && read.ptr == at;
    }
};

template <typename T>
bool InOrder(InOrderText& text, T& out);

// A record's fields and the text's members, side by side.
class InOrderFields {
public:
    explicit InOrderFields(InOrderText& text) : text_(text) {}

    template <std::size_t Size, typename F>
    void operator()(const char (&key)[Size], F& field) {
        ok_ = ok_ && (first_ || text_.Take(',')) && text_.Key(key) && InOrder(text_, field);
        first_ = false;
    }

    // Whether every field was read and the object holds no more.
    bool Done() { return ok_ && text_.Take('}'); }

private:
    InOrderText& text_;
    bool ok_ = true;
    bool first_ = true;
};

template <typename T>
bool InOrderInteger(InOrderText& text, T& out) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!text.Whole(negative, magnitude)) return false;
    if (!negative) {
        if (!std::in_range<T>(magnitude)) return false;
        out = static_cast<T>(magnitude);
        return true;
    }
    if (magnitude > std::uint64_t{1} << 63) return false;
    const auto number = static_cast<std::int64_t>(0 - magnitude);
    if (!std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
}

template <typename T>
bool InOrder(InOrderText& text, T& out) {
    if constexpr (Record<T>) {
        if (!text.Take('{')) return false;
        InOrderFields fields(text);
        out.Fields(fields);
        return fields.Done();
    } else if constexpr (std::is_same_v<T, bool>) {
        text.SkipSpace();
        const std::size_t left = static_cast<std::size_t>(text.end - text.at);
        if (left >= 4 && std::memcmp(text.at, "true", 4) == 0) {
            text.at += 4;
            out = true;
            return true;
        }
        if (left >= 5 && std::memcmp(text.at, "false", 5) == 0) {
            text.at += 5;
            out = false;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view quoted;
        if (!text.Quoted(quoted)) return false;
        out.assign(quoted);
        return true;
    } else if constexpr (Integer<T>) {
        return InOrderInteger(text, out);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        double d = 0;
        if (!text.Floating(d) || !std::isfinite(d)) return false;
        // Past FLT_MAX plus half its last place a double would round to infinity.
        if constexpr (std::is_same_v<T, float>)
            if (!(std::abs(d) < 0x1.ffffffp127)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!InOrderInteger(text, number)) return false;
        if constexpr (BoundedEnum<T>)
            if (std::cmp_less(number, JsonEnum<T>::min) || std::cmp_greater(number, JsonEnum<T>::max))
                return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!text.Take('[')) return false;
        std::size_t count = 0;
        if (!text.Take(']')) {
            do {
                if (count == out.size()) out.emplace_back();
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    bool bit = false;
                    if (!InOrder(text, bit)) return false;
                    out[count] = bit;
                } else if (!InOrder(text, out[count])) {
                    return false;
                }
                ++count;
            } while (text.Take(','));
            if (!text.Take(']')) return false;
        }
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(count), out.end());
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!text.Take('{')) return false;
        out.clear();
        if (text.Take('}')) return true;
        do {
            std::string_view key;
            typename T::mapped_type item{};
            if (!text.Quoted(key) || !text.Take(':') || !InOrder(text, item) ||
                !out.emplace(std::string(key), std::move(item)).second)
                return false;
        } while (text.Take(','));
        return text.Take('}');
    } else {
        static_assert(Unsupported<T>, "Json: unsupported field type");
    }
}

template <typename T>
bool ReadInOrder(std::string_view text, T& out) {
    static_assert(Record<T>, "Json: only a record is read in order");
    // Strings are taken as their bytes, so the text must be valid UTF-8 as a whole.
    if (!simdjson::validate_utf8(text.data(), text.size())) return false;
    InOrderText rest{text.data(), text.data() + text.size()};
    if (!InOrder(rest, out)) return false;
    rest.SkipSpace();
    return rest.at == rest.end;
}

} // namespace tg::json_detail
