#pragma once

#include "data/Dictionary.h"
#include "data/ProfileEnums.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tg::settings {

// The members of the enumerations that the setting popups edit, spelled as the
// enumerations spell them: the rows' values.
template <typename E>
struct SettingNames;

template <>
struct SettingNames<Dictionary::LanguageType> {
    static constexpr std::array<std::string_view, 30> names{
        "English", "Russian",   "Ukrainian", "Belarusian", "Spanish",    "French",  "German",    "Turkish",
        "Arabic",  "Thai",      "Chinese",   "Polish",     "Dutch",      "Czech",   "Italian",   "Portuguese",
        "Brazilian", "Greek",   "Hungarian", "Mexican",    "Romanian",   "Korean",  "Japanese",  "Vietnamese",
        "Uzbek",   "Farsi",     "Indonesian", "Tagalog",   "Hindi",      "Kazakh"};
};
template <>
struct SettingNames<Dictionary::TranscriptionType> {
    static constexpr std::array<std::string_view, 3> names{"None", "Phonetic", "Native"};
};
template <>
struct SettingNames<Dictionary::WordFormat> {
    static constexpr std::array<std::string_view, 4> names{"Kanji", "KanjiHiragana", "HiraganaKanji", "Hiragana"};
};
template <>
struct SettingNames<ProfileEnums::ArticleType> {
    static constexpr std::array<std::string_view, 2> names{"WithArticle", "TrimArticle"};
};
template <>
struct SettingNames<ProfileEnums::KeyboardType> {
    static constexpr std::array<std::string_view, 2> names{"Simple", "Full"};
};
template <>
struct SettingNames<ProfileEnums::SpeakerType> {
    static constexpr std::array<std::string_view, 3> names{"Hakuren", "Neyumi", "Random"};
};
template <>
struct SettingNames<ProfileEnums::MusicType> {
    static constexpr std::array<std::string_view, 5> names{"Random", "Happy", "Magic", "Rhythmic", "None"};
};
template <>
struct SettingNames<ProfileEnums::GenderType> {
    static constexpr std::array<std::string_view, 2> names{"Male", "Female"};
};
template <>
struct SettingNames<ProfileEnums::ScreenOrientationType> {
    static constexpr std::array<std::string_view, 3> names{"Portrait", "Landscape", "Portland"};
};

// Ordinal comparison with ASCII case ignored, as enum parsing does.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The member's name; the number for a value outside the enumeration.
template <typename E>
std::string NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    const auto& names = SettingNames<E>::names;
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

// The member of that name, case ignored.
template <typename E>
std::optional<E> ParseName(std::string_view text) {
    const auto& names = SettingNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], text)) return static_cast<E>(i);
    return std::nullopt;
}

// The key of a member from a table by member; "" beyond the table.
template <std::size_t N, typename E>
std::string KeyFrom(const std::array<std::string_view, N>& keys, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? std::string(keys[index]) : std::string();
}

// Whether the value is a member of the enumeration.
template <typename E>
bool IsMember(E value) {
    return static_cast<std::size_t>(value) < SettingNames<E>::names.size();
}

} // namespace tg::settings
