/*
 * Finds dictionary words by the beginning of their course name or translation and puts them in
 * order for display. Matching does the search for a range of levels, comparing normalized texts;
 * the available list runs it up to the learner's level and sorts the result, and the locked list
 * runs it on the levels above. The progress list starts from the available one, drops finished
 * words and sorts again. The functions keep no search state, reading the shared Dictionary and
 * Profile on each call.
 */
#include "trainers/dictionary/DictionarySearch.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/TextCollator.h"
#include "platform/core/UnicodeText.h"
#include "platform/core/Utf.h"
#include "trainers/dictionary/KanaInitials.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

namespace tg {
namespace {

constexpr char32_t KatakanaStart = U'\u30A0';
// The two kana blocks run in parallel, 0x60 = 96 code points apart: ア is U+30A2 and あ is U+3042.
constexpr char32_t KanaDistance = U'\u30A0' - U'\u3040';

// The mapped katakana, by their offset from U+30A0.
const std::bitset<96>& MappedKatakana() {
    // Built once, on the first call, and shared afterwards.
    static const std::bitset<96> mapped = [] {
        std::bitset<96> bits;
        for (std::string_view kana : KanaInitials::Katakana) {
            std::size_t index = 0;
            // ア gives bit 2 and ポ, U+30DD, gives bit 61. An entry outside U+30A0 to U+30FF would
            // make set throw.
            bits.set(Utf::Next(kana, index) - KatakanaStart);
        }
        return bits;
    }();
    return mapped;
}

bool IsAscii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Lower case and NFC; ASCII needs neither ICU call.
std::string Lower(std::string_view text) {
    if (IsAscii(text)) {
        std::string lower(text);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }
    // NFC comes last, so that an e with a combining accent and a ready-made é end up as the same
    // bytes.
    return UnicodeText::ToNfc(UnicodeText::ToLower(text));
}

// A text shorter than the prefix does not match, as substr stops at its end; an empty prefix
// matches any text.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The matching words of the levels, level after level, each once.
std::vector<DictionaryWord> Matching(int firstLevel, int lastLevel, std::string_view search, bool courseOnly) {
    const std::string s = DictionarySearch::NormalizeText(search);
    const Dictionary& dictionary = Dictionary::instance();
    std::vector<DictionaryWord> found;
    // When firstLevel is above lastLevel the loop does not run and the result is empty.
    for (int level = firstLevel; level <= lastLevel; ++level) {
        std::unordered_map<std::string_view, std::string_view> translations;
        const std::vector<DictionaryWord> native =
            courseOnly ? std::vector<DictionaryWord>{}
                       : dictionary.GetWordListByLevel(Dictionary::SourceType::Native, level);
        // The map holds views into native, which must stay unchanged while the map is in use. For
        // a repeated id the first translation wins.
        for (const DictionaryWord& word : native) translations.emplace(word.id, word.name);
        for (DictionaryWord& word : dictionary.GetWordListByLevel(Dictionary::SourceType::Course, level)) {
            // Course names get the full normalization, so a search for ネコ, turned into ねこ, finds
            // both spellings. Translations are only lower-cased and composed.
            bool match = StartsWith(DictionarySearch::NormalizeText(word.name), s);
            if (!match && !courseOnly) {
                const auto translation = translations.find(word.id);
                match = translation != translations.end() && StartsWith(Lower(translation->second), s);
            }
            if (match) found.push_back(std::move(word));
        }
    }
    return found;
}

} // namespace

std::string DictionarySearch::NormalizeText(std::string_view text) {
    const std::string lower = Lower(text);
    if (IsAscii(lower)) return lower;
    const std::bitset<96>& mapped = MappedKatakana();
    std::string out;
    out.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size();) {
        char32_t c = Utf::Next(lower, i);
        // カ, U+30AB, has offset 11 and its bit is set, so it becomes か, U+304B. The range check
        // comes first because test throws beyond 95.
        if (c >= KatakanaStart && c < KatakanaStart + 96 && mapped.test(c - KatakanaStart)) c -= KanaDistance;
        Utf::Append(out, c);
    }
    return out;
}

std::vector<DictionaryWord> DictionarySearch::GetAvailableWordList(ProfileEnums::SkillType skill,
                                                                   std::string_view search, bool courseOnly) {
    std::vector<DictionaryWord> words = Matching(1, Profile::instance().GetUserLevel(skill), search, courseOnly);
    const TextCollator& collator = TextCollator::Japanese();
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(words.size());
    // Each collation key is computed once and paired with its word's index, so the sort moves
    // short pairs and not whole words.
    for (std::size_t i = 0; i < words.size(); ++i) keys.emplace_back(collator.SortKey(words[i].name), i);
    // Only the key is compared; words with equal keys keep their level order.
    std::ranges::stable_sort(keys, {}, &std::pair<std::string, std::size_t>::first);
    std::vector<DictionaryWord> sorted;
    sorted.reserve(words.size());
    // Each index occurs once, so no word is moved from twice.
    for (const auto& key : keys) sorted.push_back(std::move(words[key.second]));
    return sorted;
}

std::vector<DictionaryWord> DictionarySearch::GetLockedWordList(ProfileEnums::SkillType skill,
                                                                std::string_view search, bool courseOnly) {
    // For a learner at level 3 of 5 this covers 4 and 5; at the highest level the range is empty.
    return Matching(Profile::instance().GetUserLevel(skill) + 1, Dictionary::instance().GetMaxLevel(), search,
                    courseOnly);
}

std::vector<DictionaryWord> DictionarySearch::GetProgressWordList(ProfileEnums::SkillType skill) {
    const Profile& profile = Profile::instance();
    std::vector<std::pair<float, DictionaryWord>> open;
    for (DictionaryWord& word : GetAvailableWordList(skill, "", true)) {
        const float progress = profile.GetWordProgressInPercent(skill, word.id);
        // The cut-off is 1, whatever the accessor's name suggests. The id is read above, before
        // the word is moved away.
        if (progress < 1) open.emplace_back(progress, std::move(word));
    }
    // Words with equal progress stay in the collation order of the available list.
    std::ranges::stable_sort(open, {}, &std::pair<float, DictionaryWord>::first);
    std::vector<DictionaryWord> words;
    words.reserve(open.size());
    for (auto& entry : open) words.push_back(std::move(entry.second));
    return words;
}

} // namespace tg
