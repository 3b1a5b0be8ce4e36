#pragma once

#include "platform/core/JsonDecode.h"
#include "platform/core/JsonDomNode.h"
#include "platform/core/JsonDomParser.h"
#include "platform/core/JsonInOrder.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/JsonTreeNode.h"
#include "platform/core/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tg {

namespace json_detail {
using Value = nlohmann::ordered_json;

// The double nearest to the float's shortest decimal form, which the writers
// then print as nlohmann prints doubles: 0.1f is written 0.1. (nlohmann's Grisu2
// prints a few of these doubles with more digits, such as 0.0010000028f as
// 0.0010000028000000001; they still read back as the same float.)
double ShortestDouble(float value);

// The record's fields into a tree, or as text.
template <typename T>
Value Encode(const T& value);
template <typename T>
void Write(JsonWriter& out, const T& value);

struct TreeWriter {
    Value& out;
    template <typename F>
    void operator()(const char* key, const F& field) {
        out[key] = Encode(field);
    }
};

struct TextWriter {
    JsonWriter& out;
    // Records name their fields with literals, whose length is known here.
    template <std::size_t N, typename F>
    void operator()(const char (&key)[N], const F& field) {
        out.FieldKey(key);
        Write(out, field);
    }
};

template <typename T>
Value Encode(const T& value) {
    if constexpr (Record<T>) {
        Value out = Value::object();
        TreeWriter writer{out};
        const_cast<T&>(value).Fields(writer); // the writer only reads
        return out;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double> ||
                         Integer<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        Value out = Value::array();
        for (const auto& item : value) out.push_back(Encode(static_cast<const typename T::value_type&>(item)));
        return out;
    } else if constexpr (IsStringMap<T>::value) {
        Value out = Value::object();
        for (const auto& [entry, item] : value) out[entry] = Encode(item);
        return out;
    } else {
        static_assert(Unsupported<T>, "Json: unsupported field type");
    }
}

// The same text as Encode's tree dumped.
template <typename T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (Record<T>) {
        out.BeginObject();
        TextWriter writer{out};
        const_cast<T&>(value).Fields(writer); // the writer only reads
        out.EndObject();
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.Double(ShortestDouble(value));
    } else if constexpr (Integer<T> || std::is_enum_v<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if constexpr (std::is_signed_v<Number>)
            out.Signed(static_cast<Number>(value));
        else
            out.Unsigned(static_cast<Number>(value));
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        for (const auto& item : value) Write(out, static_cast<const typename T::value_type&>(item));
        out.EndArray();
    } else if constexpr (IsStringMap<T>::value) {
        out.BeginObject();
        for (const auto& [entry, item] : value) {
            out.Key(entry);
            Write(out, item);
        }
        out.EndObject();
    } else {
        static_assert(Unsupported<T>, "Json: unsupported field type");
    }
}
} // namespace json_detail

// Plain records as JSON objects. A record is a struct with public fields that
// names them once (see json_detail::Record): keys are written in that order; on
// reading, a missing key leaves the field's default, unknown keys are ignored,
// and a value of the wrong type or out of range keeps the default with a warning
// naming the key. Fields may be bool, integers (64-bit exact), float (written as
// its shortest decimal, see ShortestDouble), double, std::string, enumerations (as integers, see
// JsonEnum), records, and std::vector and std::map<std::string, ...> of any of
// these. ToJson of a record is an ordered object (nlohmann's ordered_json), so its
// items() are the record's (key, value) pairs in order. Write and Read go straight
// between records and text, without that tree.
class Json {
public:
    using Value = nlohmann::ordered_json;

    template <typename T>
    static Value ToJson(const T& value) {
        return json_detail::Encode(value);
    }
    // False, with a warning, when the value as a whole has the wrong type (not an
    // object for a record); value is then untouched.
    template <typename T>
    static bool FromJson(const Value& json, T& value) {
        return json_detail::DecodeRoot(json, value);
    }

    // Compact, or indented by four spaces: the text Dump(ToJson(value), indented)
    // gives. Invalid UTF-8 in strings is written as U+FFFD.
    template <typename T>
    static std::string Write(const T& value, bool indented) {
        // A type's texts keep about their size from one save to the next: room for
        // the last one and a little more spares a save of a megabyte its regrowing.
        static thread_local std::size_t lastSize = 0;
        JsonWriter out(indented, lastSize + lastSize / 8);
        json_detail::Write(out, value);
        std::string text = out.Take();
        lastSize = text.size();
        return text;
    }
    // False when the text does not parse (logged as an error) or has the wrong
    // type as a whole; value then keeps what it had.
    // Readable bytes after a text that let the parser read it where it is.
    static constexpr std::size_t ReadPadding = JsonDomParser::Padding;
    // room: how many readable bytes follow the text (a string's spare capacity).
    template <typename T>
    static bool Read(std::string_view text, T& value, std::size_t room = 0) {
        JsonDomParser parser;
        if (const std::optional<simdjson::dom::element> root = parser.Parse(text, room))
            return json_detail::DecodeRoot(*root, value);
        // What simdjson refuses goes to nlohmann, as all texts did: it reads a few
        // that simdjson does not (a byte order mark, integers beyond 64 bits, deep
        // nesting), and it names the byte where a text goes wrong.
        Value json;
        return Parse(text, json) && FromJson(json, value);
    }
    // What Read gives a fresh T, written over value: a text as Write writes it is
    // read in one pass straight into value, whose lists and strings keep their
    // storage (json_detail::ReadInOrder); any other text goes to Read with a fresh
    // T. False as Read; value is then unspecified.
    template <typename T>
    static bool ReadReplacing(std::string_view text, T& value, std::size_t room = 0) {
        if (json_detail::ReadInOrder(text, value)) return true;
        value = T{};
        return Read(text, value, room);
    }

    static std::string Dump(const Value& json, bool indented);
    static bool Parse(std::string_view text, Value& out);
};

} // namespace tg
