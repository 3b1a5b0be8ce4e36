#pragma once

#include "platform/core/JsonRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tg::json_detail {

enum class NodeKind { Null, Bool, Signed, Unsigned, Float, String, Array, Object };

// How the decoder reads a parsed value of type N (see JsonTreeNode.h, JsonDomNode.h):
//   NodeKind Kind(n); Bool(n); Signed(n) and Unsigned(n) of integers; Double(n) of
//   any number; String(n) as a string_view; Size(n), at least a lower bound, and
//   Elements(n) of an array; Members(n) of an object as (key, value) pairs in text
//   order, with Key(it) and Value(it) of an iterator over them, and Entries(n),
//   those pairs with equal keys folded as nlohmann's parser folds them.
template <typename N>
struct JsonNode;

// A problem is a phrase such as "is not a string"; key is the field's key.
void WarnField(std::string_view key, const char* problem);
void WarnElement(std::string_view key, std::size_t index, const char* problem);
void WarnEntry(std::string_view key, std::string_view entry, const char* problem);

// Decodes into out and returns nullptr, or returns the problem and leaves out
// untouched. Malformed list elements and map entries are skipped with a warning.
template <typename N, typename T>
const char* Decode(const N& json, T& out, std::string_view key);

// Looks a record's fields up in an object. Of equal keys the last counts, as in
// nlohmann's parser. An object that holds exactly the record's keys in the
// order Fields() names them, as Json::Write writes it, is read in one pass.
template <typename N>
class Reader {
public:
    template <typename T>
    Reader(const N& object, T& record)
        : members_(JsonNode<N>::Members(object)), next_(members_.begin()), end_(members_.end()) {
        KeyOrder order{next_, end_};
        record.Fields(order);
        inOrder_ = order.same && order.next == end_;
    }

    // Records name their fields with literals, whose length is known here.
    template <std::size_t Size, typename F>
    void operator()(const char (&key)[Size], F& field) {
        const std::string_view name(key, Size - 1);
        Iterator found = end_;
        if (inOrder_ && next_ != end_) {
            found = next_++;
        } else {
            for (Iterator it = members_.begin(); it != end_; ++it)
                if (JsonNode<N>::Key(it) == name) found = it;
            if (found == end_) return;
        }
        if (const char* problem = Decode(JsonNode<N>::Value(found), field, name)) WarnField(name, problem);
    }

private:
    using Members = decltype(JsonNode<N>::Members(std::declval<const N&>()));
    using Iterator = decltype(std::declval<Members&>().begin());

    // Whether the object's keys are the record's, in its order.
    struct KeyOrder {
        Iterator next;
        Iterator end;
        bool same = true;
        template <std::size_t Size, typename F>
        void operator()(const char (&key)[Size], const F&) {
            same = same && next != end && JsonNode<N>::Key(next) == std::string_view(key, Size - 1);
            if (same) ++next;
        }
    };

    Members members_;
    Iterator next_;
    Iterator end_;
    bool inOrder_ = false;
};

template <typename T, typename Number>
const char* Fit(Number number, T& out) {
    if (!std::in_range<T>(number)) return "is out of range";
    out = static_cast<T>(number);
    return nullptr;
}

// Any integral number, also one written as 3.0 by another writer.
template <typename N, typename T>
const char* DecodeInteger(const N& json, NodeKind kind, T& out) {
    using Node = JsonNode<N>;
    switch (kind) {
    case NodeKind::Unsigned: return Fit(Node::Unsigned(json), out);
    case NodeKind::Signed: return Fit(Node::Signed(json), out);
    case NodeKind::Float: break;
    default: return "is not an integer";
    }
    const double d = Node::Double(json);
    if (d != std::trunc(d)) return "is not an integer";
    if (!(d >= -0x1p63 && d < 0x1p63)) return "is out of range";
    return Fit(static_cast<std::int64_t>(d), out);
}

template <typename N, typename T>
const char* Decode(const N& json, T& out, std::string_view key) {
    using Node = JsonNode<N>;
    const NodeKind kind = Node::Kind(json);
    if constexpr (Record<T>) {
        if (kind != NodeKind::Object) return "is not an object";
        Reader<N> reader(json, out);
        out.Fields(reader);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind != NodeKind::Bool) return "is not a boolean";
        out = Node::Bool(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind != NodeKind::String) return "is not a string";
        out = Node::String(json);
    } else if constexpr (Integer<T>) {
        return DecodeInteger(json, kind, out);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (kind != NodeKind::Signed && kind != NodeKind::Unsigned && kind != NodeKind::Float)
            return "is not a number";
        const double d = Node::Double(json);
        // Past FLT_MAX plus half its last place a double would round to infinity.
        if constexpr (std::is_same_v<T, float>)
            if (!(std::abs(d) < 0x1.ffffffp127)) return "is out of range";
        out = static_cast<T>(d);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (const char* problem = DecodeInteger(json, kind, number)) return problem;
        if constexpr (BoundedEnum<T>)
            if (std::cmp_less(number, JsonEnum<T>::min) || std::cmp_greater(number, JsonEnum<T>::max))
                return "is out of range";
        out = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
        if (kind != NodeKind::Array) return "is not a list";
        T items;
        items.reserve(Node::Size(json));
        std::size_t i = 0;
        for (const auto& element : Node::Elements(json)) {
            typename T::value_type item{};
            if (const char* problem = Decode(element, item, key))
                WarnElement(key, i, problem);
            else
                items.push_back(std::move(item));
            ++i;
        }
        out = std::move(items);
    } else if constexpr (IsStringMap<T>::value) {
        if (kind != NodeKind::Object) return "is not an object";
        T items;
        for (const auto& [entry, element] : Node::Entries(json)) {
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

// The value as a whole: false, with a warning, when it has the wrong type (not
// an object for a record); value is then untouched.
template <typename N, typename T>
bool DecodeRoot(const N& json, T& value) {
    const char* problem = Decode(json, value, {});
    if (problem) WarnField({}, problem);
    return !problem;
}

} // namespace tg::json_detail
