#pragma once

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tg {

// Enumerations are stored as integers. Specialise this to give an enumeration
// its valid range; a stored value outside it then keeps the field's default.
template <typename E>
struct JsonEnum {
    static constexpr bool bounded = false;
    static constexpr int min = 0;
    static constexpr int max = 0;
};

// Plain records stored as JSON objects. A record names its public fields once,
// in declaration order:
//
//   struct Word {
//       std::string id;
//       int level = 1;
//       template <class V> void Fields(V& v) { v("id", id); v("level", level); }
//   };
//
// Keys are written in that order; reading leaves a field whose key is missing
// at its default, ignores unknown keys, and keeps the default (with a warning)
// for a value of the wrong type. 64-bit integers are exact, floats are written
// as the shortest decimal that reads back as the same float.
class Json {
public:
    using Value = nlohmann::ordered_json;

    template <typename T>
    static Value ToJson(const T& record) {
        Value out = Value::object();
        Writer writer{out};
        const_cast<T&>(record).Fields(writer);
        return out;
    }

    template <typename T>
    static void FromJson(const Value& in, T& record) {
        Reader reader{in};
        record.Fields(reader);
    }

    // Compact, or indented by four spaces.
    template <typename T>
    static std::string Write(const T& record, bool indented) {
        return Dump(ToJson(record), indented);
    }
    static std::string Dump(const Value& value, bool indented) {
        return value.dump(indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
    }

    // False, with a warning, when the text is not a JSON object; the record then
    // keeps what it had.
    template <typename T>
    static bool Read(std::string_view text, T& record) {
        const Value parsed = Value::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            Log::Warning("Json:Read() the text is not a JSON object");
            return false;
        }
        FromJson(parsed, record);
        return true;
    }

    template <typename F>
    static Value Encode(const F& field) {
        if constexpr (std::is_same_v<F, bool>) {
            return field;
        } else if constexpr (std::is_enum_v<F>) {
            return static_cast<std::int64_t>(field);
        } else if constexpr (std::is_integral_v<F>) {
            return field;
        } else if constexpr (std::is_same_v<F, float>) {
            return ShortestDouble(field);
        } else if constexpr (std::is_floating_point_v<F>) {
            return field;
        } else if constexpr (std::is_same_v<F, std::string>) {
            return field;
        } else if constexpr (IsVector<F>::value) {
            Value array = Value::array();
            for (const auto& item : field) array.push_back(Encode(item));
            return array;
        } else if constexpr (IsStringMap<F>::value) {
            Value object = Value::object();
            for (const auto& [key, item] : field) object[key] = Encode(item);
            return object;
        } else {
            return ToJson(field);
        }
    }

    // Decodes into field; false (field untouched) when the value does not fit.
    template <typename F>
    static bool Decode(const Value& value, F& field) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!value.is_boolean()) return false;
            field = value.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<F>) {
            std::int64_t number = 0;
            if (!DecodeInteger(value, number)) return false;
            if constexpr (JsonEnum<F>::bounded)
                if (number < JsonEnum<F>::min || number > JsonEnum<F>::max) return false;
            field = static_cast<F>(number);
            return true;
        } else if constexpr (std::is_integral_v<F>) {
            if constexpr (std::is_unsigned_v<F>) {
                if (value.is_number_unsigned()) {
                    const auto number = value.get<std::uint64_t>();
                    if (number > std::numeric_limits<F>::max()) return false;
                    field = static_cast<F>(number);
                    return true;
                }
            }
            std::int64_t number = 0;
            if (!DecodeInteger(value, number)) return false;
            if (number < static_cast<std::int64_t>(std::numeric_limits<F>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) > std::numeric_limits<F>::max()))
                return false;
            field = static_cast<F>(number);
            return true;
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!value.is_number()) return false;
            field = static_cast<F>(value.get<double>());
            return true;
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!value.is_string()) return false;
            field = value.get<std::string>();
            return true;
        } else if constexpr (IsVector<F>::value) {
            if (!value.is_array()) return false;
            F items;
            items.reserve(value.size());
            for (const Value& element : value) {
                typename F::value_type item{};
                if (Decode(element, item))
                    items.push_back(std::move(item));
                else
                    Log::Warning("Json:FromJson() a list element of the wrong type was skipped");
            }
            field = std::move(items);
            return true;
        } else if constexpr (IsStringMap<F>::value) {
            if (!value.is_object()) return false;
            F items;
            for (const auto& [key, element] : value.items()) {
                typename F::mapped_type item{};
                if (Decode(element, item)) items.emplace(key, std::move(item));
            }
            field = std::move(items);
            return true;
        } else {
            if (!value.is_object()) return false;
            FromJson(value, field);
            return true;
        }
    }

private:
    template <typename T> struct IsVector : std::false_type {};
    template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
    template <typename T> struct IsStringMap : std::false_type {};
    template <typename T, typename C, typename A>
    struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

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
            if (!Decode(*it, field))
                Log::Warning(std::string("Json:FromJson() field '") + key + "' has a value of the wrong type");
        }
    };

    // Integral numbers only; a float with a fraction does not fit an integer.
    static bool DecodeInteger(const Value& value, std::int64_t& out) {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) return false;
            out = value.get<std::int64_t>();
            return true;
        }
        if (value.is_number_float()) {
            const double d = value.get<double>();
            if (std::trunc(d) != d || std::abs(d) > 9.2e18) return false;
            out = static_cast<std::int64_t>(d);
            return true;
        }
        return false;
    }

    // The double nearest to the float's shortest decimal form, so that the
    // writer (itself shortest for doubles) prints 0.1 for 0.1f.
    static double ShortestDouble(float value) {
        if (!std::isfinite(value)) return 0.0;
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        double nearest = 0;
        std::from_chars(buffer, written.ptr, nearest);
        return nearest;
    }
};

} // namespace tg
