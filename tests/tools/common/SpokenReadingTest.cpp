#include "tools/common/CourseDictionary.h"
#include "tools/common/SpokenReading.h"
#include "platform/core/Build.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;

fs::path WriteTemporary(const std::string& name, const std::string& text) {
    const fs::path path = fs::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
    std::ofstream(path) << text;
    return path;
}

CourseWord Word(std::string kana, std::string pos = "n") {
    CourseWord word;
    word.kana = std::move(kana);
    word.pos = std::move(pos);
    return word;
}

TEST(SpokenReadingTest, LongOWrittenWithUIsSaidLongAndTheTableRespellsWholeWords) {
    const fs::path table = WriteTemporary("readings.json", R"({"こんにちは": "こんにちわ"})");
    const auto reading = SpokenReading::Load(table);
    fs::remove(table);
    const struct {
        CourseWord word;
        const char* said;
    } cases[] = {
        {Word("がっこう"), "がっこー"},
        {Word("とうきょう"), "とーきょー"},      // after a small よ as well
        {Word("ゆうびん"), "ゆうびん"},          // a long u stays as written
        {Word("おもう", "verb"), "おもう"},      // the ending of a verb is its own sound
        {Word("もう", "adverb"), "もー"},
        {Word("ラーメン"), "ラーメン"},
        {Word("こんにちは", "phrase"), "こんにちわ"}, // from the table, as a whole
        {Word("こんにちはは"), "こんにちはは"},       // the table matches whole words only
    };
    for (const auto& [word, said] : cases) EXPECT_EQ(reading.Of(word), said) << word.kana;
}

TEST(SpokenReadingTest, ATableThatIsNotKanaToReadingsStopsTheBuild) {
    for (const char* text : {"[]", R"({"こんにちは": ""})", R"({"こんにちは": 3})", "{"}) {
        const fs::path table = WriteTemporary("broken.json", text);
        EXPECT_THROW(SpokenReading::Load(table), std::runtime_error) << text;
        fs::remove(table);
    }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// espeak-ng's phoneme mnemonics for Japanese written back in the course's
// romaji: "k_j'o:" is "kyoo", "s\i" is "shi", "N\" and the nasal "u~" are n.
std::string RomajiOfPhonemes(std::string phonemes) {
    std::string plain;
    for (char c : phonemes) {
        if (c != '\'' && c != ',' && c != ' ') plain += c;
    }
    ReplaceAll(plain, "_:", "");
    const std::pair<const char*, const char*> mnemonics[] = {
        {"_j", "y"},   {"j", "y"},   {"t_s\\", "ch"}, {"d_z\\", "j"}, {"s\\", "sh"}, {"t_s", "ts"}, {"d_z", "z"},
        {"p\\", "f"},  {"r`", "r"},  {"N\\", "n"},    {"N", "n"},     {"u~", "n"},   {"C", "hy"},
        {"hyi", "hi"}, {"a:", "aa"}, {"i:", "ii"},    {"u:", "uu"},   {"e:", "ee"},  {"o:", "oo"},
        {"shsh", "ssh"}, {"chch", "tch"}, {"tsts", "tts"}};
    for (const auto& [from, to] : mnemonics) ReplaceAll(plain, from, to);
    return plain;
}

// The course's romaji as it should sound: a long o written "ou" is "oo",
// but for the "u" that ends a verb.
std::string ExpectedSound(const CourseWord& word) {
    std::string sound;
    for (char c : word.romaji) {
        if (c != ' ' && c != '\'' && c != '-') sound += char(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool verbEnding = word.pos == "verb" && sound.ends_with("ou");
    if (verbEnding) sound.resize(sound.size() - 2);
    ReplaceAll(sound, "ou", "oo");
    return verbEnding ? sound + "ou" : sound;
}

// What espeak-ng makes of each reading, one clause a line.
std::vector<std::string> Phonemes(const std::vector<std::string>& readings) {
    std::string text;
    for (const auto& reading : readings) text += reading + "。\n";
    const fs::path input = WriteTemporary("readings.txt", text);
    const std::string command = std::string(TANGOCHO_ESPEAK) + " -v ja -q -x -f " + input.string();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    std::string line;
    for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;) {
        if (c != '\n') {
            line += char(c);
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    fs::remove(input);
    return lines;
}

TEST(SpokenReadingTest, TheVoicesSayEveryCourseWordAsItsRomajiReads) {
    const fs::path content = tg::Build::SourceDir() / "content";
    const auto reading = SpokenReading::Load(content / "spoken_readings.json");
    std::vector<CourseWord> words;
    std::vector<std::string> readings;
    for (const auto& lesson : CourseDictionary::Load(content / "Dictionary1/ja.json")) {
        for (const auto& word : lesson.words) {
            words.push_back(word);
            readings.push_back(reading.Of(word));
        }
    }
    ASSERT_GT(words.size(), 300u);
    const auto phonemes = Phonemes(readings);
    ASSERT_EQ(phonemes.size(), words.size()) << "one line of phonemes per word";
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(RomajiOfPhonemes(phonemes[i]), ExpectedSound(words[i]))
            << words[i].kana << " said as " << readings[i] << ": " << phonemes[i];
    }
}

} // namespace
} // namespace tg
