#include "tools/fontchars/FontManagerScriptableObject.h"

#include "data/DictionaryLessonList.h"
#include "data/DictionaryWord.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/render/FontChain.h"
#include "platform/render/FontLibrary.h"
#include "platform/services/LocalizationTable.h"
#include "shell/localization/ArabicShaper.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <unordered_set>

namespace tg {
namespace {

std::vector<std::string> Fragments(const std::string& list) {
    std::vector<std::string> fragments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        std::string fragment = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // An empty fragment would be in every name.
        if (!fragment.empty()) fragments.push_back(std::move(fragment));
        if (comma == std::string::npos) return fragments;
        start = comma + 1;
    }
}

bool ContainsAny(const std::string& name, const std::vector<std::string>& fragments) {
    for (const std::string& fragment : fragments)
        if (name.find(fragment) != std::string::npos) return true;
    return false;
}

// The named string fields of a word.
struct FieldReader {
    const std::vector<std::string>& names;
    std::string& out;
    void operator()(const char* name, std::string& value) {
        for (const std::string& wanted : names)
            if (wanted == name) out += value;
    }
    template <class T>
    void operator()(const char*, T&) {}
};

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

bool FontManagerScriptableObject::TakesKey(const std::string& name) const {
    if (ContainsAny(name, Fragments(includeKeyList))) return true;
    return !ContainsAny(name, Fragments(skipKeyList));
}

std::vector<char32_t> FontManagerScriptableObject::GenerateCharacterList() const {
    std::string text;
    for (const TextAsset& asset : dictionaryList) {
        const std::optional<DictionaryLessonList> lessons = DictionaryLessonList::Parse(asset.text);
        if (!lessons) {
            Log::Warning("Cannot load lesson list from dictionary " + asset.name);
            continue;
        }
        if (!lessons->lesson_list) continue;
        const bool rightToLeft = asset.name == "ar" || asset.name == "fa";
        for (const DictionaryLesson& lesson : *lessons->lesson_list)
            for (DictionaryWord word : lesson.word_list) {
                std::string value;
                FieldReader reader{fieldList, value};
                word.Fields(reader);
                // Hindi needs no glyph correction here: the renderer orders its vowel signs.
                if (rightToLeft) text += ArabicShaper::Shape(value, asset.name == "fa");
                text += value;
            }
    }
    static const std::regex placeholder(R"(\{[^}]+\})", std::regex::icase);
    for (const std::string& locale : Fragments(localeList))
        for (const LocalizationKey& key : LocalizationTable::Keys()) {
            if (!TakesKey(key.name)) continue;
            const std::string* translation = key.Translation(locale);
            if (!translation) continue;
            const std::string plain = std::regex_replace(*translation, placeholder, "");
            text += locale == "ar" || locale == "fa" ? ArabicShaper::Shape(plain, locale == "fa") : plain;
        }
    text += includeCharacterList;

    const std::u32string skipped = Utf::ToUtf32(skipCharacterList);
    std::unordered_set<char32_t> seen(skipped.begin(), skipped.end());
    std::vector<char32_t> characters;
    for (const char32_t c : Utf::ToUtf32(text))
        if (!IsWhiteSpace(c) && seen.insert(c).second) characters.push_back(c);
    return characters;
}

bool FontManagerScriptableObject::CheckFontAsset() {
    if (fontAsset.empty()) return true;
    requiredCharacterList = GenerateCharacterList();
    FontLibrary library;
    FontChain chain(library, fontAsset);
    missingCharacterList.clear();
    std::vector<char32_t> required;
    for (const char32_t c : requiredCharacterList) {
        const int link = chain.Find(c);
        if (link > 0 && chain.Provides(link, c)) continue; // a fallback draws it
        required.push_back(c);
        if (link < 0 || !chain.Provides(link, c)) missingCharacterList.push_back(c);
    }
    requiredCharacterList = std::move(required);
    return missingCharacterList.empty();
}

FontManagerScriptableObject FontManagerScriptableObject::OverContent(const std::filesystem::path& content) {
    FontManagerScriptableObject tool;
    tool.fieldList = {"name", "trn"};
    for (const auto& entry : std::filesystem::directory_iterator(content / "Dictionary1")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        tool.dictionaryList.push_back({entry.path().stem().string(), {std::istreambuf_iterator<char>(in), {}}});
    }
    for (const std::string& language : LocalizationTable::Languages())
        tool.localeList += (tool.localeList.empty() ? "" : ",") + language;
    tool.fontAsset = FontChain::DefaultFamilies();
    return tool;
}

} // namespace tg
