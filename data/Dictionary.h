#pragma once

#include "data/CollectionExtensionMethods.h"
#include "data/DictionaryLesson.h"
#include "data/DictionaryLessonList.h"
#include "data/DictionaryWord.h"
#include "platform/core/Json.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The course's word database: the base (Japanese), course and native lesson
// lists, paired by lesson and word id. Lookups scan the lists in order and the
// first match wins; the lists hold one course, so no index is kept. Until the
// first SetLanguage the lists are empty. Main thread only.
class Dictionary {
public:
    enum class LanguageType {
        English = 0, Russian, Ukrainian, Belarusian, Spanish, French, German, Turkish, Arabic, Thai,
        Chinese, Polish, Dutch, Czech, Italian, Portuguese, Brazilian, Greek, Hungarian, Mexican,
        Romanian, Korean, Japanese, Vietnamese, Uzbek, Farsi, Indonesian, Tagalog, Hindi, Kazakh,
    };
    enum class WordFormat { Kanji = 0, KanjiHiragana = 1, HiraganaKanji = 2, Hiragana = 3 };
    enum class TranscriptionType { None = 0, Phonetic = 1, Native = 2 };
    // Any value other than Native reads the course list.
    enum class SourceType { Course = 0, Native = 1 };

    static Dictionary& instance();

    WordFormat wordFormat = WordFormat::HiraganaKanji;
    LanguageType course = LanguageType::English;
    LanguageType native = LanguageType::Russian;
    std::vector<DictionaryLesson> baseLessonList;
    std::vector<DictionaryLesson> courseLessonList;
    std::vector<DictionaryLesson> nativeLessonList; // names shaped for display
    // Kana pools of the syllable tiles.
    std::vector<std::string> extraCharList;
    std::vector<std::string> toneMarkList;
    std::vector<std::string> singleCharList;

    Dictionary();

    // The application's own code, which names assets and the interface language
    // ("cn", "cz", "br", "mx", ...); "en" for English and values outside the table.
    static std::string LanguageToCode(LanguageType language);
    // The enumerator's name ("English", "Japanese"), or the number out of range.
    static std::string LanguageName(LanguageType language);

    // Loads and pairs the three lists of one major version. jsonText is a newer
    // native dictionary, or "" for the built-in one; text that is not a
    // dictionary with a lesson array also gives the built-in one.
    void SetLanguage(std::string_view majorVersion, LanguageType courseLangugae, LanguageType nativeLanguage,
                     std::string_view jsonText);
    void SetLanguage(std::string_view majorVersion);
    void SetWordFormat(WordFormat format) { wordFormat = format; }
    LanguageType GetCourseLanguage() const { return course; }
    LanguageType GetNativeLanguage() const { return native; }

    // The content version of a built-in dictionary.
    std::string GetLanguageVersion(std::string_view majorVersion, LanguageType language) const;
    // Whether a downloaded native dictionary agrees with the base dictionary:
    // each of its lessons exists there with a name, the same level and the same
    // words (by id, with names and the same frames).
    bool IsValidLessonList(const DictionaryLessonList& lessonList) const;

    // A course word's name in the current word format.
    std::string ApplyWordFormat(std::string_view word) const;

    // The highest level that both the course and the native list reach.
    int GetMaxLevel() const;
    int GetWordCount(SourceType source) const;
    // The live list itself.
    std::vector<DictionaryLesson>& GetDictionary(SourceType source);
    const std::vector<DictionaryLesson>& GetDictionary(SourceType source) const;
    std::vector<DictionaryLesson> GetLessonListByLevel(SourceType source, int level) const;
    // An empty lesson when the list has none with that id.
    DictionaryLesson GetLessonById(SourceType source, int id) const;
    static const DictionaryLesson* GetLessonById(const std::vector<DictionaryLesson>& lessonList, int id);
    // Empty for a level of 0 or below.
    std::vector<DictionaryWord> GetWordListByLevel(SourceType source, int level) const;
    // Levels startLevel to endLevel inclusive, level after level.
    std::vector<DictionaryWord> GetWordListByLevel(SourceType source, int startLevel, int endLevel) const;
    // Looked up in the lesson named by the id's part before the first "_"; an
    // empty word when that lesson or the word is missing.
    DictionaryWord GetWordById(SourceType source, std::string_view id) const;
    static const DictionaryWord* GetWordById(const std::vector<DictionaryWord>& wordList, std::string_view id);
    // One word per id, empty words included.
    std::vector<DictionaryWord> GetWordListByIdList(SourceType source, const std::vector<std::string>& idList) const;
    static std::vector<DictionaryWord> GetWordListByName(const std::vector<DictionaryWord>& wordList,
                                                         std::string_view name);

    // The first major version from the given one up to the last built-in one
    // (3) that holds the language's dictionary; majorVersion unchanged when it
    // is above 3 or none holds it. Text other than decimal digits counts from 1.
    static std::string GetValidMajorVersion(std::string_view majorVersion, LanguageType language);

    // Answer distractors, syllable tiles and the shared shuffle.
    // Fisher-Yates in place, on the shared generator.
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        CollectionExtensionMethods::Shuffle(list);
    }
    // Up to amount wrong answers for the question word, none with its course
    // name, its translation or its transcription. Without "answers_same_pos"
    // courseWordList is left shuffled.
    static std::vector<std::string> GetAnswerWordIdList(std::vector<DictionaryWord>& courseWordList,
                                                        const std::vector<DictionaryWord>& nativeWordList,
                                                        std::string_view questionWordId, int amount);
    // One tile per character (a character counting its UTF-16 units); random
    // neighbours are joined while more than maxSize tiles remain and a join is
    // allowed. Separators never join.
    std::vector<std::string> WordToSyllableList(std::string_view word, int maxSize) const;
    // The indexes k whose tile may join onto tile k - 1 within maxSize units.
    std::vector<int> GetCandidateSyllableIndexList(const std::vector<std::string>& syllableList, int maxSize) const;
    static int GetOccurInList(const std::vector<std::string>& syllableList, std::string_view syllable);
    // Exactly amount random kana, none that occurs inside a tile of two or more
    // units; nothing when every kana does.
    std::vector<std::string> GetExtraSyllableList(const std::vector<std::string>& existingSyllableList,
                                                  int amount) const;
    bool IsSyllableToneMark(std::string_view syllable) const;
    // -1 when it is no tone mark.
    int GetToneMarkIndex(std::string_view syllable) const;

private:
    // jsonText when it is a dictionary with a lesson array, else the built-in
    // dictionary of the major version chosen for the native language. The
    // result always holds a lesson array (empty when nothing could be loaded).
    DictionaryLessonList LoadLessonList(std::string_view majorVersion, LanguageType language,
                                        std::string_view jsonText) const;
    // The resource path of the built-in dictionary of the major version chosen
    // for the native language (the fallback to major 1 is logged).
    std::string BuiltInPath(std::string_view majorVersion, LanguageType language) const;
    DictionaryLessonList LoadBuiltIn(const std::string& path) const;
    void PairPictures();
    void DropLessonsWithoutNativeTwin();
    void PairNativeTranscriptions();
    void ShapeNativeNames();

    // The version of each built-in file read since the last SetLanguage, by
    // file: the content sync asks for the one the set-up has just read.
    mutable std::map<std::string, std::string> builtInVersions_;
};

template <>
struct JsonEnum<Dictionary::LanguageType> {
    static constexpr int min = 0, max = 29;
};
template <>
struct JsonEnum<Dictionary::WordFormat> {
    static constexpr int min = 0, max = 3;
};
template <>
struct JsonEnum<Dictionary::TranscriptionType> {
    static constexpr int min = 0, max = 2;
};

} // namespace tg
