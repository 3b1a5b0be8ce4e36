#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tg {

// Gives an enumeration its valid stored range; a value outside it then keeps the
// field's default. Specialise next to the enumeration, before any use:
//   template <> struct tg::JsonEnum<Kind> { static constexpr int min = 0, max = 2; };
// Without it any integer of the underlying type is accepted.
template <typename E>
struct JsonEnum {};

namespace json_detail {
using Value = nlohmann::ordered_json;
struct Writer;
struct Reader;

// A record names its public fields once, in declaration order:
//   template <class V> void Fields(V& v) { v("id", id); v("level", level); }
template <typename T>
concept Record = requires(T& record, Writer& writer, Reader& reader) {
    record.Fields(writer);
    record.Fields(reader);
};
template <typename E>
concept BoundedEnum = std::is_enum_v<E> && requires {
    { JsonEnum<E>::min } -> std::convertible_to<std::int64_t>;
    { JsonEnum<E>::max } -> std::convertible_to<std::int64_t>;
};
template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                  !std::is_same_v<T, char32_t>;
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <typename> inline constexpr bool Unsupported = false;

// The double nearest to the float's shortest decimal form, which the writer
// (shortest for doubles) then prints: 0.1f is written 0.1.
double ShortestDouble(float value);
// A problem is a phrase such as "is not a string"; key is the field's key.
void WarnField(std::string_view key, const char* problem);
void WarnElement(std::string_view key, std::size_t index, const char* problem);
void WarnEntry(std::string_view key, std::string_view entry, const char* problem);

template <typename T>
Value Encode(const T& value);
// Decodes into out and returns nullptr, or returns the problem and leaves out
// untouched. Malformed list elements and map entries are skipped with a warning.
template <typename T>
const char* Decode(const Value& json, T& out, std::string_view key);

struct Writer {
    Value& out;
    template <typename F>
    void operator()(const char* key, const F& field) {
        out[key] = Encode(field);
    }
};

struct Reader {
    const Value& in;
    template <typename F>
    void operator()(const char* key, F& field) {
        const auto it = in.find(key);
        if (it == in.end()) return;
        if (const char* problem = Decode(*it, field, key)) WarnField(key, problem);
    }
};

template <typename T, typename N>
const char* Fit(N number, T& out) {
    if (!std::in_range<T>(number)) return "is out of range";
    out = static_cast<T>(number);
    return nullptr;
}

// Any integral number, also one written as 3.0 by another writer.
template <typename T>
const char* DecodeInteger(const Value& json, T& out) {
    if (json.is_number_unsigned()) return Fit(json.get<std::uint64_t>(), out);
    if (json.is_number_integer()) return Fit(json.get<std::int64_t>(), out);
    if (!json.is_number_float()) return "is not an integer";
    const double d = json.get<double>();
    if (d != std::trunc(d)) return "is not an integer";
    if (!(d >= -0x1p63 && d < 0x1p63)) return "is out of range";
    return Fit(static_cast<std::int64_t>(d), out);
}

template <typename T>
Value Encode(const T& value) {
    if constexpr (Record<T>) {
        Value out = Value::object();
        Writer writer{out};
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

template <typename T>
const char* Decode(const Value& json, T& out, std::string_view key) {
    if constexpr (Record<T>) {
        if (!json.is_object()) return "is not an object";
        Reader reader{json};
        out.Fields(reader);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return "is not a boolean";
        out = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return "is not a string";
        out = json.get_ref<const std::string&>();
    } else if constexpr (Integer<T>) {
        return DecodeInteger(json, out);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!json.is_number()) return "is not a number";
        const double d = json.get<double>();
        // Past FLT_MAX plus half its last place a double would round to infinity.
        if constexpr (std::is_same_v<T, float>)
            if (!(std::abs(d) < 0x1.ffffffp127)) return "is out of range";
        out = static_cast<T>(d);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (const char* problem = DecodeInteger(json, number)) return problem;
        if constexpr (BoundedEnum<T>)
            if (std::cmp_less(number, JsonEnum<T>::min) || std::cmp_greater(number, JsonEnum<T>::max))
                return "is out of range";
        out = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return "is not a list";
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if (const char* problem = Decode(json[i], item, key))
                WarnElement(key, i, problem);
            else
                items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) return "is not an object";
        T items;
        for (const auto& [entry, element] : json.items()) {
            typename T::mapped_type item{};
            if (const char* problem = Decode(element, item, key))
                WarnEntry(key, entry, problem);
            else
                items.emplace(entry, std::move(item));
        }
        out = std::move(items);
    } else {
        static_assert(Unsupported<T>, "Json: unsupported field type");
    }
    return nullptr;
}
} // namespace json_detail

// Plain records as JSON objects over nlohmann's ordered_json. A record is a
// struct with public fields that names them once (see json_detail::Record):
// keys are written in that order; on reading, a missing key leaves the field's
// default, unknown keys are ignored, and a value of the wrong type or out of range
// keeps the default with a warning naming the key. Fields may be bool, integers
// (64-bit exact), float (written as its shortest decimal), double, std::string,
// enumerations (as integers, see JsonEnum), records, and std::vector and
// std::map<std::string, ...> of any of these. ToJson of a record is an ordered
// object, so its items() are the record's (key, value) pairs in order.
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
        const char* problem = json_detail::Decode(json, value, {});
        if (problem) json_detail::WarnField({}, problem);
        return !problem;
    }

    // Compact, or indented by four spaces. Invalid UTF-8 in strings is written as U+FFFD.
    template <typename T>
    static std::string Write(const T& value, bool indented) {
        return Dump(ToJson(value), indented);
    }
    // False when the text does not parse (logged as an error) or has the wrong
    // type as a whole; value then keeps what it had.
    template <typename T>
    static bool Read(std::string_view text, T& value) {
        Value json;
        return Parse(text, json) && FromJson(json, value);
    }

    static std::string Dump(const Value& json, bool indented);
    static bool Parse(std::string_view text, Value& out);
};

} // namespace tg
