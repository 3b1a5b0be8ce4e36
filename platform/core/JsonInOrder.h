#pragma once

#include "platform/core/JsonOnDemandParser.h"
#include "platform/core/JsonRecord.h"

#include <simdjson.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tg::json_detail {

// Reads a text as Json::Write writes it in one pass, straight from the text:
// every record's keys all there, once each, in the order Fields() names them
// and spelled without escapes; every value of its field's own kind (a whole
// number in range for an integer or enumeration, a number with a fraction or
// an exponent for a float); map keys unique; nothing after the value. It gives
// up (false, out partly written) at anything else - a missing, unknown, repeated
// or reordered key, a null, a value the general reader would convert, warn about
// or skip, a text simdjson refuses - and the general reader (JsonDecode.h) then
// reads the text. What it takes it decodes as the general reader decodes it into
// a fresh value. out need not be fresh: every field is written, and its lists
// and strings keep their storage.
template <typename T>
bool ReadInOrder(std::string_view text, std::size_t room, T& out);

template <typename T>
bool InOrder(simdjson::ondemand::value json, T& out);

// A record's fields and an object's members, side by side.
class InOrderFields {
public:
    explicit InOrderFields(simdjson::ondemand::object& object) {
        ok_ = object.begin().get(at_) == simdjson::SUCCESS && object.end().get(end_) == simdjson::SUCCESS;
    }

    // Records name their fields with literals, whose length is known here: the
    // key is compared as a few words. The padding after the text covers a read
    // past a shorter key.
    template <std::size_t Size, typename F>
    void operator()(const char (&key)[Size], F& field) {
        static_assert(Size <= JsonOnDemandParser::Padding, "Json: field names are short");
        if (!ok_ || !(at_ != end_) || (*at_).get(member_) != simdjson::SUCCESS) {
            ok_ = false;
            return;
        }
        const char* raw = member_.key().raw();
        ok_ = std::memcmp(raw, key, Size - 1) == 0 && raw[Size - 1] == '"' && InOrder(member_.value(), field);
        if (ok_) ++at_;
    }

    // Whether every field was read and the object holds no more.
    bool Done() const { return ok_ && !(at_ != end_); }

private:
    simdjson::ondemand::object_iterator at_;
    simdjson::ondemand::object_iterator end_;
    simdjson::ondemand::field member_;
    bool ok_ = false;
};

template <typename T>
bool InOrderInteger(simdjson::ondemand::value& json, T& out) {
    if constexpr (std::is_signed_v<T>) {
        std::int64_t number = 0;
        if (json.get_int64().get(number) != simdjson::SUCCESS || !std::in_range<T>(number)) return false;
        out = static_cast<T>(number);
    } else {
        std::uint64_t number = 0;
        if (json.get_uint64().get(number) != simdjson::SUCCESS || !std::in_range<T>(number)) return false;
        out = static_cast<T>(number);
    }
    return true;
}

template <typename T>
bool InOrder(simdjson::ondemand::value json, T& out) {
    if constexpr (Record<T>) {
        simdjson::ondemand::object object;
        if (json.get_object().get(object) != simdjson::SUCCESS) return false;
        InOrderFields fields(object);
        out.Fields(fields);
        return fields.Done();
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.get_bool().get(out) == simdjson::SUCCESS;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (json.get_string().get(text) != simdjson::SUCCESS) return false;
        out.assign(text);
        return true;
    } else if constexpr (Integer<T>) {
        return InOrderInteger(json, out);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        simdjson::ondemand::number_type type{};
        double d = 0;
        if (json.get_number_type().get(type) != simdjson::SUCCESS ||
            type != simdjson::ondemand::number_type::floating_point_number ||
            json.get_double().get(d) != simdjson::SUCCESS || !std::isfinite(d))
            return false;
        // Past FLT_MAX plus half its last place a double would round to infinity.
        if constexpr (std::is_same_v<T, float>)
            if (!(std::abs(d) < 0x1.ffffffp127)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!InOrderInteger(json, number)) return false;
        if constexpr (BoundedEnum<T>)
            if (std::cmp_less(number, JsonEnum<T>::min) || std::cmp_greater(number, JsonEnum<T>::max))
                return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (IsVector<T>::value) {
        simdjson::ondemand::array array;
        if (json.get_array().get(array) != simdjson::SUCCESS) return false;
        std::size_t count = 0;
        for (auto element : array) {
            simdjson::ondemand::value item;
            if (element.get(item) != simdjson::SUCCESS) return false;
            if (count == out.size()) out.emplace_back();
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool bit = false;
                if (!InOrder(item, bit)) return false;
                out[count] = bit;
            } else if (!InOrder(item, out[count])) {
                return false;
            }
            ++count;
        }
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(count), out.end());
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        simdjson::ondemand::object object;
        if (json.get_object().get(object) != simdjson::SUCCESS) return false;
        out.clear();
        for (auto member : object) {
            simdjson::ondemand::field entry;
            std::string_view key;
            if (std::move(member).get(entry) != simdjson::SUCCESS || entry.unescaped_key().get(key) != simdjson::SUCCESS)
                return false;
            typename T::mapped_type item{};
            if (!InOrder(entry.value(), item) || !out.emplace(std::string(key), std::move(item)).second) return false;
        }
        return true;
    } else {
        static_assert(Unsupported<T>, "Json: unsupported field type");
    }
}

template <typename T>
bool ReadInOrder(std::string_view text, std::size_t room, T& out) {
    static_assert(Record<T>, "Json: only a record is read in order");
    JsonOnDemandParser parser;
    simdjson::ondemand::document document;
    simdjson::ondemand::object object;
    if (parser.Iterate(text, room).get(document) != simdjson::SUCCESS ||
        document.get_object().get(object) != simdjson::SUCCESS)
        return false;
    InOrderFields fields(object);
    out.Fields(fields);
    // Past the end: the value was the whole text.
    return fields.Done() && document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

} // namespace tg::json_detail
