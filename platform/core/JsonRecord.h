#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace tg {

// Gives an enumeration its valid stored range; a value outside it then keeps the
// field's default. Specialise next to the enumeration, before any use:
//   template <> struct tg::JsonEnum<Kind> { static constexpr int min = 0, max = 2; };
// Without it any integer of the underlying type is accepted.
template <typename E>
struct JsonEnum {};

namespace json_detail {

// Stands for the writers and readers a record's Fields() is called with.
struct AnyVisitor {
    template <typename F>
    void operator()(const char*, const F&) {}
};

// A record names its public fields once, in declaration order, each by a
// literal of letters, digits and '_' (written without escaping):
//   template <class V> void Fields(V& v) { v("id", id); v("level", level); }
template <typename T>
concept Record = requires(T& record, AnyVisitor& visitor) { record.Fields(visitor); };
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

} // namespace json_detail
} // namespace tg
