#include "data/Dictionary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Utf.h"

#include <algorithm>
#include <cstddef>

namespace tg {

std::vector<std::string> Dictionary::WordToSyllableList(std::string_view word, int maxSize) const {
    // One tile per character. A character outside the Basic Multilingual Plane
    // stays whole: it counts two units, but half of it could not be shown.
    std::vector<std::string> syllables;
    syllables.reserve(word.size());
    for (std::size_t i = 0; i < word.size();) Utf::Append(syllables.emplace_back(), Utf::Next(word, i));

    for (std::size_t i = 1; i < syllables.size();) {
        if (IsSyllableToneMark(syllables[i])) {
            syllables[i - 1] += syllables[i];
            syllables.erase(syllables.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    int limit = 2;
    while (static_cast<int>(syllables.size()) > maxSize) {
        const std::vector<int> candidates = GetCandidateSyllableIndexList(syllables, limit);
        if (candidates.empty()) {
            if (limit > maxSize) break;
            ++limit;
            continue;
        }
        const int k = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        syllables[k - 1] += syllables[k];
        syllables.erase(syllables.begin() + k);
    }
    return syllables;
}

std::vector<int> Dictionary::GetCandidateSyllableIndexList(const std::vector<std::string>& syllableList,
                                                           int maxSize) const {
    const auto isSeparator = [this](const std::string& syllable) {
        return std::find(singleCharList.begin(), singleCharList.end(), syllable) != singleCharList.end();
    };
    // Counted once per tile rather than once per pair that needs it.
    std::vector<char> lone(syllableList.size());
    for (std::size_t i = 0; i < syllableList.size(); ++i)
        lone[i] = GetOccurInList(syllableList, syllableList[i]) == 1;
    std::vector<int> candidates;
    for (std::size_t k = 1; k < syllableList.size(); ++k) {
        const std::string& left = syllableList[k - 1];
        const std::string& right = syllableList[k];
        if (!lone[k - 1] && !lone[k]) continue;
        if (isSeparator(left) || isSeparator(right)) continue;
        if (static_cast<int>(Utf::Utf16Length(left) + Utf::Utf16Length(right)) > maxSize) continue;
        candidates.push_back(static_cast<int>(k));
    }
    return candidates;
}

int Dictionary::GetOccurInList(const std::vector<std::string>& syllableList, std::string_view syllable) {
    return static_cast<int>(std::count(syllableList.begin(), syllableList.end(), syllable));
}

std::vector<std::string> Dictionary::GetExtraSyllableList(const std::vector<std::string>& existingSyllableList,
                                                          int amount) const {
    std::vector<std::string_view> joined;
    for (const auto& syllable : existingSyllableList)
        if (Utf::Utf16Length(syllable) >= 2) joined.push_back(syllable);
    // A kana already inside a joined tile would offer a second way to spell the word.
    const auto isTaken = [&joined](const std::string& kana) {
        return std::any_of(joined.begin(), joined.end(), [&kana](std::string_view syllable) {
            return syllable.find(kana) != std::string_view::npos;
        });
    };

    std::vector<std::string> extra;
    if (amount <= 0) return extra;
    if (std::all_of(extraCharList.begin(), extraCharList.end(), isTaken)) {
        Log::Error("Dictionary:GetExtraSyllableList() every extra kana occurs in the word");
        return extra;
    }
    extra.reserve(static_cast<std::size_t>(amount));
    while (static_cast<int>(extra.size()) < amount) {
        const std::string& kana = extraCharList[Random::Range(0, static_cast<int>(extraCharList.size()))];
        if (!isTaken(kana)) extra.push_back(kana);
    }
    return extra;
}

bool Dictionary::IsSyllableToneMark(std::string_view syllable) const { return GetToneMarkIndex(syllable) >= 0; }

int Dictionary::GetToneMarkIndex(std::string_view syllable) const {
    const auto found = std::find(toneMarkList.begin(), toneMarkList.end(), syllable);
    return found == toneMarkList.end() ? -1 : static_cast<int>(found - toneMarkList.begin());
}

} // namespace tg
