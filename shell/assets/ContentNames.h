#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The names of the content that the build makes and the screens load: the
// bundles (relative to the bundle folder), the speakers' voice samples and
// the kana clips.
// The tools write under these names, the manifest lists them and the loaders
// request them, so nothing else spells them. Header only, so that the build
// tools use it without linking the shell. A speaker is given as the profile's
// enumeration spells it, "Hakuren" or "Neyumi"; a lesson by its id, the part
// of a word id before its first underscore.
struct ContentNames {
    // The lessons that have a second, carded picture set.
    static constexpr std::array<std::string_view, 4> kNewCardLessons{"1", "13", "24", "38"};

    static std::string LessonOf(std::string_view wordId) { return std::string(wordId.substr(0, wordId.find('_'))); }

    static std::string Cards(std::string_view lesson) { return "cards/" + std::string(lesson) + ".bundle"; }
    static bool HasNewCards(std::string_view lesson) {
        return std::find(kNewCardLessons.begin(), kNewCardLessons.end(), lesson) != kNewCardLessons.end();
    }
    static std::string NewCards(std::string_view lesson) { return "cards_new/" + std::string(lesson) + ".bundle"; }

    // Word voices go by the speaker in lower case: "voice/hakuren/5.bundle".
    static std::string Voice(std::string_view speaker, std::string_view lesson) {
        return VoiceFolder(speaker) + std::string(lesson) + ".bundle";
    }
    static std::string Articles(std::string_view speaker) { return VoiceFolder(speaker) + "article.bundle"; }

    // The speaker's sample is asked for both as the enumeration spells the
    // speaker and in lower case; both names reach the same clip.
    static std::array<std::string, 2> VoiceSamples(std::string_view speaker) {
        return {"Sound/voice_sample_" + std::string(speaker), "Sound/voice_sample_" + Lower(speaker)};
    }

    // Kana clips go by the speaker as the enumeration spells it, resources
    // rather than bundles: "Alphabet/Hakuren/kana_ka" for a letter's frame, the
    // same folder for an example word's clip name.
    static std::string AlphabetClip(std::string_view speaker, std::string_view clip) {
        return "Alphabet/" + std::string(speaker) + "/" + std::string(clip);
    }

    // Every bundle the content build makes for these lessons and speakers.
    static std::vector<std::string> Bundles(const std::vector<std::string>& lessons,
                                            const std::vector<std::string>& speakers) {
        std::vector<std::string> names;
        for (const auto& lesson : lessons) {
            names.push_back(Cards(lesson));
            if (HasNewCards(lesson)) names.push_back(NewCards(lesson));
        }
        for (const auto& speaker : speakers) {
            for (const auto& lesson : lessons) names.push_back(Voice(speaker, lesson));
            names.push_back(Articles(speaker));
        }
        return names;
    }

private:
    static std::string Lower(std::string_view text) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        return lower;
    }
    static std::string VoiceFolder(std::string_view speaker) { return "voice/" + Lower(speaker) + "/"; }
};

} // namespace tg
