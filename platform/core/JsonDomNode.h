#pragma once

#include "platform/core/JsonDecode.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tg::json_detail {

// The decoder's view of a value in a simdjson document. Unlike nlohmann's tree
// its objects keep every key of the text, equal ones too. Each getter is called
// only for a value of its kind.
template <>
struct JsonNode<simdjson::dom::element> {
    using Element = simdjson::dom::element;
    using Type = simdjson::dom::element_type;

    static NodeKind Kind(const Element& json) {
        switch (json.type()) {
        case Type::BOOL: return NodeKind::Bool;
        case Type::INT64: return NodeKind::Signed;
        case Type::UINT64: return NodeKind::Unsigned;
        case Type::DOUBLE: return NodeKind::Float;
        case Type::STRING: return NodeKind::String;
        case Type::ARRAY: return NodeKind::Array;
        case Type::OBJECT: return NodeKind::Object;
        default: return NodeKind::Null;
        }
    }
    static bool Bool(const Element& json) { return json.get_bool().value_unsafe(); }
    static std::int64_t Signed(const Element& json) { return json.get_int64().value_unsafe(); }
    static std::uint64_t Unsigned(const Element& json) { return json.get_uint64().value_unsafe(); }
    static double Double(const Element& json) { return json.get_double().value_unsafe(); }
    static std::string_view String(const Element& json) { return json.get_string().value_unsafe(); }
    // simdjson counts at most 0xFFFFFF elements; enough to reserve.
    static std::size_t Size(const Element& json) { return Elements(json).size(); }
    static simdjson::dom::array Elements(const Element& json) { return json.get_array().value_unsafe(); }
    static simdjson::dom::object Members(const Element& json) { return json.get_object().value_unsafe(); }
    static std::string_view Key(const simdjson::dom::object::iterator& it) { return it.key(); }
    static Element Value(const simdjson::dom::object::iterator& it) { return it.value(); }

    // Equal keys once, at the first one's place with the last one's value.
    static std::vector<std::pair<std::string_view, Element>> Entries(const Element& json) {
        std::vector<std::pair<std::string_view, Element>> entries;
        std::unordered_map<std::string_view, std::size_t> index;
        for (const auto& [key, value] : Members(json)) {
            const auto [at, added] = index.try_emplace(key, entries.size());
            if (added)
                entries.emplace_back(key, value);
            else
                entries[at->second].second = value;
        }
        return entries;
    }
};

} // namespace tg::json_detail
