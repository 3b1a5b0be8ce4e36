#pragma once

#include "platform/core/JsonDecode.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tg::json_detail {

// The decoder's view of a value in nlohmann's tree, whose objects hold each key once.
template <>
struct JsonNode<nlohmann::ordered_json> {
    using Tree = nlohmann::ordered_json;

    static NodeKind Kind(const Tree& json) {
        switch (json.type()) {
        case Tree::value_t::boolean: return NodeKind::Bool;
        case Tree::value_t::number_integer: return NodeKind::Signed;
        case Tree::value_t::number_unsigned: return NodeKind::Unsigned;
        case Tree::value_t::number_float: return NodeKind::Float;
        case Tree::value_t::string: return NodeKind::String;
        case Tree::value_t::array: return NodeKind::Array;
        case Tree::value_t::object: return NodeKind::Object;
        default: return NodeKind::Null;
        }
    }
    static bool Bool(const Tree& json) { return json.get<bool>(); }
    static std::int64_t Signed(const Tree& json) { return json.get<std::int64_t>(); }
    static std::uint64_t Unsigned(const Tree& json) { return json.get<std::uint64_t>(); }
    static double Double(const Tree& json) { return json.get<double>(); }
    static std::string_view String(const Tree& json) { return json.get_ref<const Tree::string_t&>(); }
    static std::size_t Size(const Tree& json) { return json.size(); }
    static const Tree::array_t& Elements(const Tree& json) { return json.get_ref<const Tree::array_t&>(); }
    static const Tree::object_t& Members(const Tree& json) { return json.get_ref<const Tree::object_t&>(); }
    static std::string_view Key(Tree::object_t::const_iterator it) { return it->first; }
    static const Tree& Value(Tree::object_t::const_iterator it) { return it->second; }
    static const Tree::object_t& Entries(const Tree& json) { return Members(json); }
};

} // namespace tg::json_detail
