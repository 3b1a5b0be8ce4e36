#include "trainers/alphabet/Alphabet.h"

#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/Utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tg {
namespace {

class AlphabetContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Resources::Root();
        Resources::SetRoot(tg::Build::SourceDir() / "content");
    }
    void TearDown() override { Resources::SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}

// Katakana read as hiragana, so that a word's reading is one text in both scripts.
std::string Reading(const std::string& word) {
    std::u32string text;
    for (char32_t c : Utf::ToUtf32(word))
        if (c != U'[' && c != U']') text.push_back(c >= U'ァ' && c <= U'ヶ' ? c - 0x60 : c);
    return Utf::ToUtf8(text);
}

TEST_F(AlphabetContentTest, EveryNativeFilePairsWithTheCourseFile) {
    const Alphabet course(Dictionary::LanguageType::Japanese);
    ASSERT_FALSE(course.lessonList().empty());
    for (const auto language : Alphabet::SupportedLanguageList()) {
        const Alphabet native(language);
        const std::string code = Dictionary::LanguageToCode(language);
        ASSERT_EQ(native.lessonList().size(), course.lessonList().size()) << code;
        for (std::size_t i = 0; i < course.lessonList().size(); ++i) {
            const auto& a = course.lessonList()[i];
            const auto& b = native.lessonList()[i];
            EXPECT_EQ(b.id, a.id) << code;
            EXPECT_EQ(b.index, a.index) << code;
            EXPECT_FALSE(b.name.empty()) << code << " " << b.id;
            EXPECT_EQ(b.letterIdList, a.letterIdList) << code << " " << a.id;
            for (const auto& letter : b.letterList) EXPECT_FALSE(letter.name.empty()) << code << " " << letter.id;
        }
    }
}

TEST_F(AlphabetContentTest, CourseLettersAreUniqueWithExamplesAndSafeClipNames) {
    const Alphabet course(Dictionary::LanguageType::Japanese);
    const std::regex clipName("[a-z_-]+");
    std::set<std::string> kana;
    std::map<std::string, std::set<std::string>> readingsOfClip;
    int previousIndex = 0;
    for (const auto& lesson : course.lessonList()) {
        EXPECT_GT(lesson.index, previousIndex) << lesson.id;
        previousIndex = lesson.index;
        EXPECT_LE(lesson.letterList.size(), 6u) << lesson.id;
        for (const auto& letter : lesson.letterList) {
            EXPECT_TRUE(kana.insert(letter.name).second) << letter.name;
            EXPECT_NE(lesson.name.find(letter.name), std::string::npos) << lesson.id;
            EXPECT_TRUE(std::regex_match(letter.frame, clipName)) << letter.id;
            readingsOfClip[letter.frame].insert(Reading(letter.name));
            const auto examples = Split(letter.example);
            EXPECT_GE(examples.size(), 1u) << letter.id;
            for (const auto& word : examples) {
                EXPECT_NE(word.find("[" + letter.name + "]"), std::string::npos) << letter.id << " " << word;
                const std::string clip = Alphabet::WordToAudioFileName(word);
                EXPECT_TRUE(std::regex_match(clip, clipName)) << letter.id << " " << word;
                readingsOfClip[clip].insert(Reading(word));
            }
        }
    }
    EXPECT_EQ(kana.size(), 208u);
    // ぢ and じ, づ and ず sound alike and may share a clip; other readings may not.
    for (const auto& [clip, readings] : readingsOfClip) {
        std::set<std::string> distinct;
        for (std::string reading : readings) {
            for (const auto& [from, to] : {std::pair{"ぢ", "じ"}, {"づ", "ず"}})
                for (auto at = reading.find(from); at != std::string::npos; at = reading.find(from))
                    reading.replace(at, std::string(from).size(), to);
            distinct.insert(reading);
        }
        EXPECT_EQ(distinct.size(), 1u) << clip;
    }
}

} // namespace
} // namespace tg
