#include "data/Dictionary.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/services/NativeTextShaper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tg {
namespace {

constexpr int LastMajorVersion = 3;
constexpr std::string_view OpenBracket = "（";
constexpr std::string_view CloseBracket = "）";

// The 69 sounds of the syllable tiles; the katakana half is derived from it.
constexpr std::string_view ExtraHiragana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふほまみむめもやゆよらりるれろわをゔん"
                                           "がぎぐげござじずぜぞだぢづでどばびぶぼぱぴぷぽ";
constexpr char32_t HiraganaToKatakana = U'ア' - U'あ';

constexpr std::array<const char*, 29> LanguageCodes = {
    "ru", "uk", "be", "es", "fr", "de", "tr", "ar", "th", "cn", "pl", "nl", "cz", "it", "pt",
    "br", "el", "hu", "mx", "ro", "ko", "ja", "vi", "uz", "fa", "id", "tl", "hi", "kk",
};

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AssetPath(std::string_view majorVersion, Dictionary::LanguageType language) {
    return "Dictionary" + std::string(majorVersion) + "/" + Dictionary::LanguageToCode(language);
}

void AppendWordsOfLevel(const std::vector<DictionaryLesson>& lessonList, int level, std::vector<DictionaryWord>& words) {
    if (level <= 0) return;
    for (const auto& lesson : lessonList)
        if (lesson.level == level) words.insert(words.end(), lesson.word_list.begin(), lesson.word_list.end());
}

int HighestLevel(const std::vector<DictionaryLesson>& lessonList) {
    int level = 0;
    for (const auto& lesson : lessonList) level = std::max(level, lesson.level);
    return level;
}

// A Japanese name "kana（kanji）" split the way the pattern ([^（]+)（([^）]+)）
// matches it: the leftmost match, anything after it dropped. The brackets are
// searched as whole UTF-8 sequences, which can only match on character
// boundaries. No match: the whole name is the kana.
struct WordParts {
    std::string_view kana;
    std::string_view kanji;
};

WordParts SplitWord(std::string_view word) {
    // A match starts right after the previous open bracket (or at the start) and
    // its kana runs to the next open bracket.
    for (std::size_t kanaStart = 0, open = word.find(OpenBracket); open != std::string_view::npos;
         kanaStart = open + OpenBracket.size(), open = word.find(OpenBracket, kanaStart)) {
        if (open == kanaStart) continue;
        const std::size_t kanjiStart = open + OpenBracket.size();
        const std::size_t close = word.find(CloseBracket, kanjiStart);
        if (close == std::string_view::npos) break;
        if (close == kanjiStart) continue;
        return {word.substr(kanaStart, open - kanaStart), word.substr(kanjiStart, close - kanjiStart)};
    }
    return {word, {}};
}

std::string Bracketed(std::string_view outer, std::string_view inner) {
    std::string text;
    text.reserve(outer.size() + inner.size() + OpenBracket.size() + CloseBracket.size());
    text.append(outer).append(OpenBracket).append(inner).append(CloseBracket);
    return text;
}

} // namespace

Dictionary& Dictionary::instance() {
    static Dictionary dictionary;
    return dictionary;
}

Dictionary::Dictionary() : singleCharList{" ", "-"} {
    std::vector<std::string> katakana;
    for (std::size_t i = 0; i < ExtraHiragana.size();) {
        const char32_t kana = Utf::Next(ExtraHiragana, i);
        extraCharList.push_back(Utf::ToUtf8(std::u32string(1, kana)));
        katakana.push_back(Utf::ToUtf8(std::u32string(1, kana + HiraganaToKatakana)));
    }
    extraCharList.insert(extraCharList.end(), katakana.begin(), katakana.end());
}

std::string Dictionary::LanguageToCode(LanguageType language) {
    const int value = static_cast<int>(language);
    if (value < 1 || value > static_cast<int>(LanguageCodes.size())) return "en";
    return LanguageCodes[value - 1];
}

std::string Dictionary::LanguageName(LanguageType language) {
    static constexpr const char* names[] = {
        "English", "Russian", "Ukrainian", "Belarusian", "Spanish", "French", "German", "Turkish",
        "Arabic", "Thai", "Chinese", "Polish", "Dutch", "Czech", "Italian", "Portuguese",
        "Brazilian", "Greek", "Hungarian", "Mexican", "Romanian", "Korean", "Japanese", "Vietnamese",
        "Uzbek", "Farsi", "Indonesian", "Tagalog", "Hindi", "Kazakh",
    };
    const auto value = static_cast<std::size_t>(language);
    return value < std::size(names) ? names[value] : std::to_string(static_cast<int>(language));
}

void Dictionary::SetLanguage(std::string_view majorVersion, LanguageType courseLangugae, LanguageType nativeLanguage,
                             std::string_view jsonText) {
    course = courseLangugae;
    native = nativeLanguage;
    builtInVersions_.clear();
    const std::string major = GetValidMajorVersion(majorVersion, nativeLanguage);
    baseLessonList = std::move(*LoadLessonList(major, LanguageType::Japanese, {}).lesson_list);
    // A Japanese course reads the base asset itself: parse it once.
    if (course == LanguageType::Japanese)
        courseLessonList = baseLessonList;
    else
        courseLessonList = std::move(*LoadLessonList(major, course, {}).lesson_list);
    nativeLessonList = std::move(*LoadLessonList(major, native, jsonText).lesson_list);

    PairPictures();
    DropLessonsWithoutNativeTwin();
    PairNativeTranscriptions();
    ShapeNativeNames();
}

void Dictionary::SetLanguage(std::string_view majorVersion) { SetLanguage(majorVersion, course, native, {}); }

void Dictionary::PairPictures() {
    for (auto& lesson : courseLessonList) {
        const DictionaryLesson* baseLesson = GetLessonById(baseLessonList, lesson.id);
        if (!baseLesson) {
            Log::Error("Dictionary:SetLanguage() cannot find lesson #" + std::to_string(lesson.id) +
                       " in base dictionary!");
            continue;
        }
        for (auto& word : lesson.word_list) {
            if (const DictionaryWord* baseWord = GetWordById(baseLesson->word_list, word.id))
                word.image = baseWord->frame;
            else
                Log::Error("Dictionary:SetLanguage() cannot find word #" + word.id + " in base lesson!");
        }
    }
}

void Dictionary::DropLessonsWithoutNativeTwin() {
    std::erase_if(courseLessonList,
                  [this](const DictionaryLesson& lesson) { return !GetLessonById(nativeLessonList, lesson.id); });
}

void Dictionary::PairNativeTranscriptions() {
    for (auto& lesson : courseLessonList) {
        for (auto& word : lesson.word_list) {
            const DictionaryWord* nativeWord = nullptr;
            for (const auto& nativeLesson : nativeLessonList) {
                if (nativeLesson.level != lesson.level) continue;
                if ((nativeWord = GetWordById(nativeLesson.word_list, word.id))) break;
            }
            if (nativeWord) {
                word.trn_native = nativeWord->trn;
            } else {
                // Not in the content; a stale transcription in another script is worse than none.
                Log::Warning("Dictionary:SetLanguage() cannot find word #" + word.id + " in native level " +
                             std::to_string(lesson.level) + "!");
                word.trn_native.clear();
            }
        }
    }
}

void Dictionary::ShapeNativeNames() {
    const bool rightToLeft = native == LanguageType::Arabic || native == LanguageType::Farsi;
    if (!rightToLeft && native != LanguageType::Hindi) return;
    const bool persian = native == LanguageType::Farsi;
    const auto shape = [&](std::string& text) {
        text = rightToLeft ? NativeTextShaper::ShapeRightToLeft(text, persian) : NativeTextShaper::CorrectHindi(text);
    };
    for (auto& lesson : nativeLessonList) {
        shape(lesson.name);
        for (auto& word : lesson.word_list) shape(word.name);
    }
}

DictionaryLessonList Dictionary::LoadLessonList(std::string_view majorVersion, LanguageType language,
                                                std::string_view jsonText) const {
    if (!jsonText.empty()) {
        if (auto downloaded = DictionaryLessonList::Parse(jsonText); downloaded && downloaded->lesson_list)
            return std::move(*downloaded);
    }

    return LoadBuiltIn(BuiltInPath(majorVersion, language));
}

std::string Dictionary::BuiltInPath(std::string_view majorVersion, LanguageType language) const {
    // The version text comes from saves, imports and downloads and becomes part
    // of a path: only digits are used, and a missing major falls back to 1.
    std::string major = GetValidMajorVersion(majorVersion, native);
    if (major != "1" && (!IsDecimal(major) || !Resources::ExistsText(AssetPath(major, language)))) {
        Log::Warning("Dictionary:LoadLessonList() no dictionary '" + LanguageToCode(language) +
                     "' of major version '" + major + "', loading major version 1");
        major = "1";
    }
    return AssetPath(major, language);
}

DictionaryLessonList Dictionary::LoadBuiltIn(const std::string& path) const {
    std::optional<DictionaryLessonList> builtIn;
    const auto file = Resources::Locate(path, {".json", ".txt"});
    if (const auto text = Resources::LoadText(path)) builtIn = DictionaryLessonList::Parse(*text);
    if (!builtIn || !builtIn->lesson_list) {
        Log::Error("Dictionary:LoadLessonList() cannot load '" + path + "'");
        builtIn.emplace();
        builtIn->lesson_list.emplace();
    } else if (file) {
        builtInVersions_[file->string()] = builtIn->version;
    }
    return std::move(*builtIn);
}

std::string Dictionary::GetValidMajorVersion(std::string_view majorVersion, LanguageType language) {
    int start = 1;
    if (IsDecimal(majorVersion)) {
        int parsed = 0;
        const auto [end, error] = std::from_chars(majorVersion.data(), majorVersion.data() + majorVersion.size(), parsed);
        if (error == std::errc() && end == majorVersion.data() + majorVersion.size()) start = parsed;
    }
    if (start > LastMajorVersion) return std::string(majorVersion);
    for (int major = start; major <= LastMajorVersion; ++major)
        if (Resources::ExistsText(AssetPath(std::to_string(major), language))) return std::to_string(major);
    return std::string(majorVersion);
}

std::string Dictionary::GetLanguageVersion(std::string_view majorVersion, LanguageType language) const {
    const std::string path = BuiltInPath(majorVersion, language);
    if (const auto file = Resources::Locate(path, {".json", ".txt"}))
        if (const auto read = builtInVersions_.find(file->string()); read != builtInVersions_.end()) return read->second;
    return LoadBuiltIn(path).version;
}

bool Dictionary::IsValidLessonList(const DictionaryLessonList& lessonList) const {
    if (!lessonList.lesson_list) return true;
    for (const auto& lesson : *lessonList.lesson_list) {
        const DictionaryLesson* baseLesson = GetLessonById(baseLessonList, lesson.id);
        if (!baseLesson || lesson.name.empty() || lesson.level != baseLesson->level ||
            lesson.word_list.size() != baseLesson->word_list.size())
            return false;
        for (const auto& word : lesson.word_list) {
            const DictionaryWord* baseWord = GetWordById(baseLesson->word_list, word.id);
            if (!baseWord || word.name.empty() || word.frame != baseWord->frame) return false;
        }
    }
    return true;
}

std::string Dictionary::ApplyWordFormat(std::string_view word) const {
    const auto [kana, kanji] = SplitWord(word);
    if (kanji.empty()) return std::string(kana);
    switch (wordFormat) {
    case WordFormat::Kanji: return std::string(kanji);
    case WordFormat::KanjiHiragana: return Bracketed(kanji, kana);
    case WordFormat::HiraganaKanji: return Bracketed(kana, kanji);
    case WordFormat::Hiragana: break;
    }
    return std::string(kana);
}

int Dictionary::GetMaxLevel() const { return std::min(HighestLevel(courseLessonList), HighestLevel(nativeLessonList)); }

int Dictionary::GetWordCount(SourceType source) const {
    int count = 0;
    for (const auto& lesson : GetDictionary(source)) count += static_cast<int>(lesson.word_list.size());
    return count;
}

std::vector<DictionaryLesson>& Dictionary::GetDictionary(SourceType source) {
    return source == SourceType::Native ? nativeLessonList : courseLessonList;
}

const std::vector<DictionaryLesson>& Dictionary::GetDictionary(SourceType source) const {
    return source == SourceType::Native ? nativeLessonList : courseLessonList;
}

std::vector<DictionaryLesson> Dictionary::GetLessonListByLevel(SourceType source, int level) const {
    std::vector<DictionaryLesson> lessons;
    for (const auto& lesson : GetDictionary(source))
        if (lesson.level == level) lessons.push_back(lesson);
    return lessons;
}

DictionaryLesson Dictionary::GetLessonById(SourceType source, int id) const {
    const DictionaryLesson* lesson = GetLessonById(GetDictionary(source), id);
    return lesson ? *lesson : DictionaryLesson{};
}

const DictionaryLesson* Dictionary::GetLessonById(const std::vector<DictionaryLesson>& lessonList, int id) {
    const auto it = std::find_if(lessonList.begin(), lessonList.end(),
                                 [id](const DictionaryLesson& lesson) { return lesson.id == id; });
    return it == lessonList.end() ? nullptr : &*it;
}

std::vector<DictionaryWord> Dictionary::GetWordListByLevel(SourceType source, int level) const {
    std::vector<DictionaryWord> words;
    AppendWordsOfLevel(GetDictionary(source), level, words);
    return words;
}

std::vector<DictionaryWord> Dictionary::GetWordListByLevel(SourceType source, int startLevel, int endLevel) const {
    const std::vector<DictionaryLesson>& lessons = GetDictionary(source);
    std::vector<DictionaryWord> words;
    // Only levels that can hold words: ends near the integer limits would loop for ever.
    const int last = std::min(endLevel, HighestLevel(lessons));
    for (int level = std::max(startLevel, 1); level <= last; ++level) AppendWordsOfLevel(lessons, level, words);
    return words;
}

DictionaryWord Dictionary::GetWordById(SourceType source, std::string_view id) const {
    // An id whose lesson part is not a number names no lesson.
    const std::string_view lessonPart = id.substr(0, id.find('_'));
    int lessonId = 0;
    const auto [end, error] = std::from_chars(lessonPart.data(), lessonPart.data() + lessonPart.size(), lessonId);
    if (error != std::errc() || end != lessonPart.data() + lessonPart.size()) return {};
    const DictionaryLesson* lesson = GetLessonById(GetDictionary(source), lessonId);
    const DictionaryWord* word = lesson ? GetWordById(lesson->word_list, id) : nullptr;
    return word ? *word : DictionaryWord{};
}

const DictionaryWord* Dictionary::GetWordById(const std::vector<DictionaryWord>& wordList, std::string_view id) {
    const auto it =
        std::find_if(wordList.begin(), wordList.end(), [id](const DictionaryWord& word) { return word.id == id; });
    return it == wordList.end() ? nullptr : &*it;
}

std::vector<DictionaryWord> Dictionary::GetWordListByIdList(SourceType source,
                                                            const std::vector<std::string>& idList) const {
    std::vector<DictionaryWord> words;
    words.reserve(idList.size());
    for (const auto& id : idList) words.push_back(GetWordById(source, id));
    return words;
}

std::vector<DictionaryWord> Dictionary::GetWordListByName(const std::vector<DictionaryWord>& wordList,
                                                          std::string_view name) {
    std::vector<DictionaryWord> words;
    for (const auto& word : wordList)
        if (word.name == name) words.push_back(word);
    return words;
}

} // namespace tg
