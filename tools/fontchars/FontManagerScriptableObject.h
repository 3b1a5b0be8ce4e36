#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tg {

// Which characters the fonts must draw: the listed fields of every word of the
// dictionaries and the translations of the localization table's keys for the
// listed locales, Arabic and Farsi also as shaped for display. The renderer
// draws from the font chain on demand, so there is no font asset to rebuild:
// the tool checks the chain against the list and writes the list out.
class FontManagerScriptableObject {
public:
    struct TextAsset {
        std::string name; // the language code
        std::string text;
    };

    std::vector<std::string> fieldList;  // DictionaryWord fields, as "name" or "trn"
    std::vector<TextAsset> dictionaryList;
    std::string localeList, skipKeyList, includeKeyList; // comma-separated
    std::string skipCharacterList, includeCharacterList;
    // The chain's families, the first the font itself and the rest its
    // fallbacks; empty: nothing to check.
    std::vector<std::string> fontAsset;
    std::vector<char32_t> requiredCharacterList, missingCharacterList;

    // The tool over everything the program shows: the words' names and
    // transcriptions of every dictionary under CONTENT, the translations of
    // every language, checked against the default chain. The localization
    // table must be loaded.
    static FontManagerScriptableObject OverContent(const std::filesystem::path& content);

    // Every character once, in order of first appearance, without white space
    // and the skipped characters. The localization table must be loaded.
    std::vector<char32_t> GenerateCharacterList() const;
    // Whether the chain draws every required character; fills the two lists.
    bool CheckFontAsset();

    const std::vector<std::string>& GetFontAsset() const { return fontAsset; }
    const std::vector<char32_t>& GetRequiredCharacterList() const { return requiredCharacterList; }
    const std::vector<char32_t>& GetMissingCharacterList() const { return missingCharacterList; }

    // Whether a key is taken: one of the include fragments is in its name, or
    // none of the skip fragments is. Empty fragments count as none.
    bool TakesKey(const std::string& name) const;
};

} // namespace tg
