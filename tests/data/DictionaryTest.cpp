/*
 * Checks how a dictionary is chosen, loaded, paired and searched, using small JSON files written
 * under a temporary resource root. SetLanguage picks a major version by the native language, loads
 * the base, course and native lists, keeps the course lessons that have a native twin, and fills
 * in each course word's picture and native transcription; the lookups then work on those lists.
 * The fixture replaces the resource root and the log sink, and some tests install text shapers,
 * all of which are shared by the process. The last part covers word formatting, which needs no
 * loaded files.
 */
#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/services/NativeTextShaper.h"
#include "tests/platform/core/TempPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Language = Dictionary::LanguageType;
using Source = Dictionary::SourceType;
using Format = Dictionary::WordFormat;

// The lesson list is present even when the vector is empty, so the document holds an empty array
// rather than none.
DictionaryLessonList Document(std::string version, std::vector<DictionaryLesson> lessons) {
    return {std::move(version), std::move(lessons)};
}

// Japanese, as base and course. Lessons 3 and 4 have no native twin; 1_1
// carries stale values that loading must replace.
DictionaryLessonList Japanese() {
    return Document("1.0.0", {
        {1, "どうぶつ", 1, {{.id = "1_1", .name = "ねこ（猫）", .trn = "neko", .trn_native = "stale", .frame = "cat",
                            .image = "stale"},
                           {.id = "1_2", .name = "いぬ（犬）", .trn = "inu", .frame = "dog"}}},
        {2, "しぜん", 2, {{.id = "2_1", .name = "みず（水）", .trn = "mizu", .frame = "water"}}},
        {3, "ひ", 2, {{.id = "3_1", .name = "ひ（火）", .trn = "hi", .frame = "fire"}}},
        {4, "そら", 3, {{.id = "4_1", .name = "そら（空）", .trn = "sora", .frame = "sky"}}},
    });
}

// The native side. Lesson 5 comes first, lies on a level of its own and holds a
// decoy 1_2: a transcription is taken only from the course lesson's level.
DictionaryLessonList Russian() {
    return Document("1.0.0", {
        {5, "Лишнее", 3, {{.id = "1_2", .name = "ложь", .trn = "decoy", .frame = "dog"}}},
        {1, "Животные", 1, {{.id = "1_1", .name = "кошка", .trn = "нэко", .frame = "cat"},
                            {.id = "1_2", .name = "собака", .trn = "ину", .frame = "dog"}}},
        {2, "Природа", 2, {{.id = "2_1", .name = "вода", .trn = "мидзу", .frame = "water"}}},
    });
}

std::vector<std::string> Ids(const std::vector<DictionaryWord>& words) {
    std::vector<std::string> ids;
    for (const auto& word : words) ids.push_back(word.id);
    return ids;
}

std::vector<int> Ids(const std::vector<DictionaryLesson>& lessons) {
    std::vector<int> ids;
    for (const auto& lesson : lessons) ids.push_back(lesson.id);
    return ids;
}

// Gives each test a dictionary, an empty resource root and a log that collects lines of every
// level it receives, so a test can also require that nothing was logged. Files must be written
// before SetLanguage, which reads them.
class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::TempPath("dictionary");
        // Files left by a run that stopped early would change which major versions are found.
        fs::remove_all(root);
        Resources::SetRoot(root);
        // The sink captures this, so it must be taken out again before the fixture is destroyed;
        // TearDown does that first.
        previousSink = Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        // Shapers outlive the fixture, and one left installed would change the native names in
        // later tests. An empty function removes it.
        NativeTextShaper::SetRightToLeftShaper({});
        NativeTextShaper::SetHindiCorrector({});
        fs::remove_all(root);
    }

    // The path has no extension, as in the names the dictionary reports in its log. Folders are
    // made first because a file stream does not create them, and the temporary stream closes at
    // the end of the statement, so the text is on disk before it is loaded.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json")) << text;
    }
    void Write(const std::string& path, const DictionaryLessonList& list) { Write(path, list.Write(true)); }
    // Major 1 with Japanese and the given natives, all holding the Russian content.
    void WriteMajorOne(std::initializer_list<const char*> natives = {"ru"}) {
        Write("Dictionary1/ja", Japanese());
        for (const char* code : natives) Write(std::string("Dictionary1/") + code, Russian());
    }

    fs::path root;
    std::vector<std::string> log;
    Log::Sink previousSink;
    Dictionary dictionary;
};

TEST(DictionaryCodeTest, LanguageToCodeUsesTheApplicationsCodes) {
    // Values without a code of their own, such as -1 and 30, fall back to en. Several entries are
    // country codes, such as cn, cz, br and mx, so a standard language table would not give the
    // same result.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "en"},  {-1, "en"}, {30, "en"}, {1, "ru"},  {8, "ar"},  {10, "cn"}, {13, "cz"},
        {16, "br"}, {17, "el"}, {19, "mx"}, {22, "ja"}, {25, "fa"}, {27, "tl"}, {29, "kk"},
    };
    for (const auto& [value, code] : cases)
        EXPECT_EQ(Dictionary::LanguageToCode(static_cast<Language>(value)), code) << value;
}

TEST(DictionaryConstructionTest, StartsWithTheDefaultsAndTheKanaPools) {
    const Dictionary dictionary;
    EXPECT_EQ(dictionary.wordFormat, Format::HiraganaKanji);
    EXPECT_EQ(dictionary.GetCourseLanguage(), Language::English);
    EXPECT_EQ(dictionary.GetNativeLanguage(), Language::Russian);
    EXPECT_THAT(dictionary.toneMarkList, IsEmpty());
    EXPECT_THAT(dictionary.singleCharList, ElementsAre(" ", "-"));

    // The pool is two halves of 69 in the same order, hiragana from 0 and katakana from 69, so a
    // kana's twin lies 69 further on: ゔ at 44 and ヴ at 113.
    const auto& kana = dictionary.extraCharList;
    ASSERT_EQ(kana.size(), 138u);
    EXPECT_EQ(kana[0], "あ");
    EXPECT_EQ(kana[28], "ほ"); // no へ between ほ and ま
    EXPECT_EQ(kana[29], "ま");
    EXPECT_EQ(kana[44], "ゔ");
    EXPECT_EQ(kana[45], "ん");
    EXPECT_EQ(kana[68], "ぽ");
    EXPECT_EQ(kana[69], "ア");
    EXPECT_EQ(kana[69 + 44], "ヴ");
    EXPECT_EQ(kana[137], "ポ");
    for (const char* absent : {"へ", "べ", "ぺ", "ヘ", "ベ", "ペ", "ゃ", "ッ", "ゐ", "ゑ"})
        EXPECT_THAT(kana, Not(Contains(absent))) << absent;
}

TEST_F(DictionaryTest, ValidMajorVersionProbesUpToThreeAndReadsDigitsOnly) {
    Write("Dictionary1/ru", Russian());
    Write("Dictionary3/ru", Russian());
    Write("Dictionary1/en", Russian());
    // The search only goes upward. For Russian, 2 has no file, so 3 is tried and taken. Text that
    // is not purely digits, or a number too large to hold, counts as 1, and Russian is found
    // there. When the search finds nothing, the caller's text comes back as it was, so the result
    // is not always a number that can go into a path.
    const std::vector<std::tuple<const char*, Language, const char*>> cases = {
        {"2", Language::Russian, "3"},
        {"02", Language::Russian, "3"},
        {"1", Language::Russian, "1"},
        {"abc", Language::Russian, "1"},
        {"", Language::Russian, "1"},
        {"-1", Language::Russian, "1"},
        {"+2", Language::Russian, "1"},
        {" 2", Language::Russian, "1"},
        {"3.0", Language::Russian, "1"},
        {"99999999999999999999", Language::Russian, "1"},
        {"7", Language::Russian, "7"},      // above the last built-in major: unchanged
        {"2", Language::English, "2"},      // neither 2 nor 3 holds it: unchanged
        {"abc", Language::Korean, "abc"},   // no major holds it at all
    };
    for (const auto& [major, language, expected] : cases)
        EXPECT_EQ(Dictionary::GetValidMajorVersion(major, language), expected) << major;
}

TEST_F(DictionaryTest, LoadsTheMajorChosenForTheNativeLanguageAndFallsBackToOne) {
    WriteMajorOne();
    auto three = Japanese();
    three.version = "3.0.0";
    // The changed name shows which major the base list came from, as the lessons are otherwise the
    // same.
    three.lesson_list->front().name = "さん";
    Write("Dictionary3/ja", three);
    auto threeNative = Russian();
    threeNative.version = "3.0.0";
    Write("Dictionary3/ru", threeNative);

    // There is no Dictionary2, so the native language's file in major 3 decides, and the base list
    // is loaded from the same major.
    dictionary.SetLanguage("2", Language::Japanese, Language::Russian, "");
    EXPECT_EQ(dictionary.baseLessonList.front().name, "さん");
    EXPECT_EQ(dictionary.GetLanguageVersion("2", Language::Russian), "3.0.0");

    // A major that names no built-in dictionary, or text that is no number,
    // must neither leave the course empty nor reach a resource path.
    for (const char* major : {"7", "../Dictionary3", "1/../3", "abc"}) {
        dictionary.SetLanguage(major, Language::Japanese, Language::Russian, "");
        EXPECT_EQ(dictionary.baseLessonList.front().name, "どうぶつ") << major;
        // Three words come from the two paired lessons, two from lesson 1 and one from lesson 2.
        EXPECT_EQ(dictionary.GetWordCount(Source::Course), 3) << major;
        EXPECT_EQ(dictionary.GetLanguageVersion(major, Language::Russian), "1.0.0") << major;
    }
}

TEST_F(DictionaryTest, MissingNativeDictionaryLeavesEmptyListsAndAnError) {
    WriteMajorOne();
    for (const char* major : {"1", "abc"}) {
        // Without this the second round could pass on the message of the first.
        log.clear();
        dictionary.SetLanguage(major, Language::Japanese, Language::Korean, "");
        EXPECT_EQ(dictionary.baseLessonList.size(), 4u) << major;
        EXPECT_THAT(dictionary.nativeLessonList, IsEmpty()) << major;
        // The Japanese file was read, but a course lesson is offered only with a native twin, and
        // here there are none.
        EXPECT_THAT(dictionary.GetDictionary(Source::Course), IsEmpty()) << major;
        EXPECT_THAT(log, Contains("Dictionary:LoadLessonList() cannot load 'Dictionary1/ko'")) << major;
    }
}

TEST_F(DictionaryTest, PairsCourseWordsWithTheirNativeTwins) {
    WriteMajorOne();
    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, "");
    EXPECT_EQ(dictionary.GetCourseLanguage(), Language::Japanese);

    // Lessons 3 and 4 have no native twin: not offered, not counted, and level 3
    // (reached only by the native lesson 5) is not a common level.
    EXPECT_THAT(Ids(dictionary.GetDictionary(Source::Course)), ElementsAre(1, 2));
    EXPECT_THAT(Ids(dictionary.GetLessonListByLevel(Source::Course, 2)), ElementsAre(2));
    EXPECT_THAT(dictionary.GetLessonListByLevel(Source::Course, 3), IsEmpty());
    EXPECT_EQ(dictionary.GetWordCount(Source::Course), 3);
    // All native lessons count, the unpaired lesson 5 included: 1 + 2 + 1.
    EXPECT_EQ(dictionary.GetWordCount(Source::Native), 4);
    EXPECT_EQ(dictionary.GetMaxLevel(), 2);
    EXPECT_EQ(dictionary.baseLessonList.size(), 4u);

    const DictionaryWord cat = dictionary.GetWordById(Source::Course, "1_1");
    EXPECT_EQ(cat.image, "cat");
    EXPECT_EQ(cat.trn_native, "нэко");
    // The decoy comes first in the native file, so a search through all native lessons would give
    // its transcription here.
    EXPECT_EQ(dictionary.GetWordById(Source::Course, "1_2").trn_native, "ину");
    EXPECT_EQ(dictionary.GetWordById(Source::Course, "2_1").trn_native, "мидзу");
    // Leaving out lessons 3 and 4 is normal and must not be reported.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(DictionaryTest, PicturesComeFromTheBaseWordsFrame) {
    WriteMajorOne();
    // A course other than the base one, so that its own frames differ.
    Write("Dictionary1/en", Document("1.0.0", {
        {1, "Animals", 1, {{.id = "1_1", .name = "cat", .frame = "en_cat", .image = "old"},
                           {.id = "1_9", .name = "owl", .frame = "owl", .image = "own"}}},
        {9, "Extra", 1, {{.id = "9_1", .name = "x"}}},
    }));
    dictionary.SetLanguage("1", Language::English, Language::Russian, "");

    // The course word's own frame is en_cat, but the picture follows the Japanese word with the
    // same id.
    EXPECT_EQ(dictionary.GetWordById(Source::Course, "1_1").image, "cat");
    // Pairing goes by lesson, so 1_9 stays in the course although neither the native nor the base
    // lesson holds it. With no base word to take a frame from, it keeps its own image and the gap
    // is logged.
    EXPECT_EQ(dictionary.GetWordById(Source::Course, "1_9").image, "own");
    EXPECT_THAT(log, Contains("Dictionary:SetLanguage() cannot find word #1_9 in base lesson!"));
    EXPECT_THAT(log, Contains("Dictionary:SetLanguage() cannot find lesson #9 in base dictionary!"));
}

TEST_F(DictionaryTest, NativeTextReplacesTheBuiltInOnlyWhenItHoldsALessonArray) {
    WriteMajorOne();
    // Lesson 5 comes first in this list, so index 1 is lesson 1 and its first word is 1_1.
    auto downloaded = Russian();
    (*downloaded.lesson_list)[1].word_list[0].trn = "нэко2";
    (*downloaded.lesson_list)[1].word_list[0].name = "кот";

    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, downloaded.Write(false));
    EXPECT_EQ(dictionary.GetWordById(Source::Native, "1_1").name, "кот");
    EXPECT_EQ(dictionary.GetWordById(Source::Course, "1_1").trn_native, "нэко2");

    // None of these holds a lesson array, though some are valid JSON. The name goes back from кот
    // to кошка, which shows that the built-in file was loaded again and the earlier text was not
    // kept.
    for (const char* text : {"not json", "[1,2]", R"({"version":"2.0.0"})", R"({"lesson_list":null})", "{"}) {
        dictionary.SetLanguage("1", Language::Japanese, Language::Russian, text);
        EXPECT_EQ(dictionary.GetWordById(Source::Native, "1_1").name, "кошка") << text;
        EXPECT_EQ(dictionary.GetWordCount(Source::Course), 3) << text;
    }
    // Falling back to the built-in dictionary is silent.
    EXPECT_THAT(log, IsEmpty());

    // An empty lesson array is a dictionary without lessons: the course has none.
    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, R"({"lesson_list":[]})");
    EXPECT_THAT(dictionary.GetDictionary(Source::Course), IsEmpty());
    EXPECT_EQ(dictionary.GetMaxLevel(), 0);

    // The short form keeps the languages and loads the built-in native anew.
    dictionary.SetLanguage("1");
    EXPECT_EQ(dictionary.GetNativeLanguage(), Language::Russian);
    EXPECT_EQ(dictionary.GetWordCount(Source::Course), 3);
}

TEST_F(DictionaryTest, ShapesOnlyNativeNamesOfRightToLeftLanguagesAndHindi) {
    WriteMajorOne({"ru", "ar", "fa", "hi"});
    NativeTextShaper::SetRightToLeftShaper(
        [](std::string_view text, bool persian) { return (persian ? "fa:" : "ar:") + std::string(text); });
    NativeTextShaper::SetHindiCorrector([](std::string_view text) { return "hi:" + std::string(text); });

    const std::vector<std::pair<Language, std::string>> cases = {
        {Language::Arabic, "ar:"}, {Language::Farsi, "fa:"}, {Language::Hindi, "hi:"}, {Language::Russian, ""}};
    for (const auto& [language, prefix] : cases) {
        dictionary.SetLanguage("1", Language::Japanese, language, "");
        const DictionaryLesson lesson = dictionary.GetLessonById(Source::Native, 1);
        EXPECT_EQ(lesson.name, prefix + "Животные");
        EXPECT_EQ(lesson.word_list[0].name, prefix + "кошка");
        // Transcriptions stay unshaped, both here and in the copy that the course word takes
        // below.
        EXPECT_EQ(lesson.word_list[0].trn, "нэко");
        const DictionaryWord course = dictionary.GetWordById(Source::Course, "1_1");
        EXPECT_EQ(course.name, "ねこ（猫）");
        EXPECT_EQ(course.trn_native, "нэко");
        EXPECT_EQ(dictionary.baseLessonList.front().name, "どうぶつ");
    }
}

TEST_F(DictionaryTest, LookupsGiveEmptyRecordsThroughASourceAndAbsentResultsInAList) {
    WriteMajorOne();
    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, "");

    // Lesson 3 is in the Japanese file, but it has no native twin and so is not in the course.
    EXPECT_EQ(dictionary.GetLessonById(Source::Course, 3), DictionaryLesson{});
    EXPECT_EQ(dictionary.GetLessonById(Source::Native, 5).name, "Лишнее");
    EXPECT_EQ(dictionary.GetLessonById(static_cast<Source>(7), 1).name, "どうぶつ"); // not Native: the course
    EXPECT_EQ(Dictionary::GetLessonById(dictionary.baseLessonList, 99), nullptr);
    // The result points into the list that was passed, so it must not be kept after that list is
    // changed or loaded again.
    EXPECT_EQ(Dictionary::GetLessonById(dictionary.baseLessonList, 4), &dictionary.baseLessonList[3]);

    // The number before the underscore picks the lesson, and the word is then looked for in that
    // lesson alone. 3_1 fails on the lesson, 1_7 on the word, and the others have no lesson number
    // or no underscore.
    for (const char* id : {"3_1", "1_7", "x_1", "", "_1", "1"})
        EXPECT_EQ(dictionary.GetWordById(Source::Course, id), DictionaryWord{}) << id;
    EXPECT_EQ(dictionary.GetWordById(Source::Native, "1_2").name, "собака"); // lesson 1, not the decoy
    const auto& words = dictionary.baseLessonList[0].word_list;
    EXPECT_EQ(Dictionary::GetWordById(words, "1_2"), &words[1]);
    EXPECT_EQ(Dictionary::GetWordById(words, "2_1"), nullptr);

    const auto byIds = dictionary.GetWordListByIdList(Source::Course, {"1_2", "3_1", "2_1"});
    // An unknown id keeps its place as an empty record, so the result lines up with the ids that
    // were asked for.
    EXPECT_THAT(Ids(byIds), ElementsAre("1_2", "", "2_1"));

    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Course, 1)), ElementsAre("1_1", "1_2"));
    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Native, 3)), ElementsAre("1_2"));
    EXPECT_THAT(dictionary.GetWordListByLevel(Source::Course, 0), IsEmpty());
    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Native, 0, 2)), ElementsAre("1_1", "1_2", "2_1"));
    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Native, 3, 1)), IsEmpty());
    // Both ends of the range are included, and words come in order of level, not of the list:
    // lesson 5 is first in the file but its level 3 comes last. A range whose start is above its
    // end is empty.
    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Native, 2, 3)), ElementsAre("2_1", "1_2"));
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // Counting through every int from min to max would take 2^32 steps, and stepping past max
    // would overflow, so the search has to cope with the extreme bounds themselves.
    EXPECT_THAT(Ids(dictionary.GetWordListByLevel(Source::Native, min, max)), ElementsAre("1_1", "1_2", "2_1", "1_2"));
    EXPECT_THAT(dictionary.GetWordListByLevel(Source::Native, max, max), IsEmpty());

    const auto native = dictionary.GetWordListByLevel(Source::Native, 1, 3);
    EXPECT_THAT(Ids(Dictionary::GetWordListByName(native, "собака")), ElementsAre("1_2"));
    // Names are compared exactly, capital letters included.
    EXPECT_THAT(Dictionary::GetWordListByName(native, "Собака"), IsEmpty());

    // The live list, not a copy.
    dictionary.GetDictionary(Source::Native).clear();
    EXPECT_EQ(dictionary.GetWordCount(Source::Native), 0);
    EXPECT_EQ(dictionary.GetMaxLevel(), 0);
}

TEST_F(DictionaryTest, MaxLevelIsTheLowerOfTheTwoHighestLevels) {
    auto course = Document("1.0.0", {});
    auto native = Document("1.0.0", {});
    for (int level = 1; level <= 12; ++level) {
        const DictionaryLesson lesson{level, "L", level, {}};
        course.lesson_list->push_back(lesson);
        if (level <= 10) native.lesson_list->push_back(lesson);
    }
    Write("Dictionary1/ja", course);
    // The built-in native file reaches level 12 as well, so a result of 10 can only come from the
    // text passed to SetLanguage.
    Write("Dictionary1/ru", course);
    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, native.Write(false));
    EXPECT_EQ(dictionary.GetMaxLevel(), 10);
}

TEST_F(DictionaryTest, ValidLessonListMustMatchTheBaseLessonsItHolds) {
    WriteMajorOne();
    dictionary.SetLanguage("1", Language::Japanese, Language::Russian, "");
    const DictionaryLesson good = Russian().lesson_list->at(1);

    // A list may cover only some of the base lessons, or none; only the lessons it does hold are
    // compared.
    EXPECT_TRUE(dictionary.IsValidLessonList(Document("2.0.0", {})));
    EXPECT_TRUE(dictionary.IsValidLessonList(DictionaryLessonList{}));
    EXPECT_TRUE(dictionary.IsValidLessonList(Document("2.0.0", {good})));

    // Each entry breaks one rule in a copy of a valid lesson. Names are in another language than
    // the base, so they only have to be non-empty, while level, word count, word ids and frames
    // must agree. The added word repeats a known one, so only the count of 3 against 2 gives it
    // away; 2_1 exists in the base, but in another lesson.
    const std::vector<std::pair<const char*, std::function<void(DictionaryLesson&)>>> faults = {
        {"not in base", [](DictionaryLesson& l) { l.id = 5; }},
        {"no name", [](DictionaryLesson& l) { l.name.clear(); }},
        {"other level", [](DictionaryLesson& l) { l.level = 2; }},
        {"word missing", [](DictionaryLesson& l) { l.word_list.pop_back(); }},
        {"word added", [](DictionaryLesson& l) { l.word_list.push_back(l.word_list[0]); }},
        {"word not in base lesson", [](DictionaryLesson& l) { l.word_list[1].id = "2_1"; }},
        {"word without name", [](DictionaryLesson& l) { l.word_list[1].name.clear(); }},
        {"other frame", [](DictionaryLesson& l) { l.word_list[1].frame = "wolf"; }},
    };
    for (const auto& [fault, apply] : faults) {
        DictionaryLesson bad = good;
        apply(bad);
        // The valid lesson goes first, so a check that stopped after one lesson would miss the
        // fault.
        EXPECT_FALSE(dictionary.IsValidLessonList(Document("2.0.0", {good, bad}))) << fault;
    }
}

TEST(DictionaryWordFormatTest, WritesTheKanaAndKanjiInEachFormat) {
    struct Case {
        const char* word;
        const char* kanji;
        const char* kanjiHiragana;
        const char* hiraganaKanji;
        const char* hiragana;
    };
    // A match is the leftmost run without （, then （, a non-empty part and the first ） after it.
    // Text around the match is dropped, as です is, and a word without a match comes back unchanged,
    // as with plain ASCII brackets. In あ（）い（う） the run cannot start at あ, because the brackets
    // after it are empty, so it starts at the first ） and gives ）い and う.
    const std::vector<Case> cases = {
        {"ねこ（猫）", "猫", "猫（ねこ）", "ねこ（猫）", "ねこ"},
        // ぼ's UTF-8 shares a byte with the brackets'.
        {"ぼうし（帽子）", "帽子", "帽子（ぼうし）", "ぼうし（帽子）", "ぼうし"},
        {"ぼ（ぼ）", "ぼ", "ぼ（ぼ）", "ぼ（ぼ）", "ぼ"},
        {"ねこ", "ねこ", "ねこ", "ねこ", "ねこ"},
        {"ねこ(猫)", "ねこ(猫)", "ねこ(猫)", "ねこ(猫)", "ねこ(猫)"},
        {"ねこ（猫）です", "猫", "猫（ねこ）", "ねこ（猫）", "ねこ"},
        {"（猫）", "（猫）", "（猫）", "（猫）", "（猫）"},
        {"ねこ（）", "ねこ（）", "ねこ（）", "ねこ（）", "ねこ（）"},
        {"ねこ（猫", "ねこ（猫", "ねこ（猫", "ねこ（猫", "ねこ（猫"},
        // The leftmost match may begin after a bracket pair that cannot match.
        {"あ（）い（う）", "う", "う（）い）", "）い（う）", "）い"},
        {"（ぬ）ね（こ）", "こ", "こ（ぬ）ね）", "ぬ）ね（こ）", "ぬ）ね"},
        {"あ（い（う）", "い（う", "い（う（あ）", "あ（い（う）", "あ"},
        {"", "", "", "", ""},
    };
    Dictionary dictionary;
    for (const auto& c : cases) {
        const std::vector<std::pair<Format, const char*>> formats = {{Format::Kanji, c.kanji},
                                                                     {Format::KanjiHiragana, c.kanjiHiragana},
                                                                     {Format::HiraganaKanji, c.hiraganaKanji},
                                                                     {Format::Hiragana, c.hiragana}};
        for (const auto& [format, expected] : formats) {
            // The format is kept in the dictionary and applies to later calls, so it is set before
            // each word is formatted.
            dictionary.SetWordFormat(format);
            EXPECT_EQ(dictionary.ApplyWordFormat(c.word), expected) << c.word << " format " << int(format);
        }
    }
}

} // namespace
} // namespace tg
