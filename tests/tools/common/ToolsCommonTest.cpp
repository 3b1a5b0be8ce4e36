#include "tools/common/BundleWriter.h"
#include "tools/common/CourseDictionary.h"
#include "tools/common/OutputFile.h"
#include "tools/common/WavFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tg {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class ToolsCommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tg_tools_common_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path WriteText(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }

    // The entries of a packed bundle as libzip reads them.
    static std::map<std::string, std::string> Unpack(const Bytes& bundle) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bundle.data(), bundle.size(), 0, &error);
        zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        if (!archive) {
            if (source) zip_source_free(source);
            throw std::runtime_error("not a zip");
        }
        std::map<std::string, std::string> entries;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
            std::string bytes(stat.size, '\0');
            zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
            entries[stat.name] = bytes;
        }
        zip_close(archive);
        return entries;
    }

    fs::path folder_;
};

TEST_F(ToolsCommonTest, KanaDropsTheKanjiSpellingInFullWidthBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"ねこ（猫）", "ねこ"},
        {"おげんきですか（お元気ですか）", "おげんきですか"},
        {"ピンク", "ピンク"},
        {"あか（赤）と（と）しろ（白）", "あかとしろ"},
        {"あ（亜", "あ"}, // an unclosed bracket drops what follows
        {"", ""},
    };
    for (const auto& [name, kana] : cases) EXPECT_EQ(CourseDictionary::Kana(name), kana) << name;
}

TEST_F(ToolsCommonTest, LoadsLessonsAndTheDistinctArticleClipsInOrder) {
    const auto file = WriteText("dictionary.json", R"({"lesson_list": [
        {"id": 3, "word_list": [{"id": "3_1", "name": "いぬ（犬）", "frame": "dog", "article": "der"},
                                {"id": "3_2", "name": "ねこ", "frame": "cat", "article": "die"}]},
        {"id": 7, "word_list": [{"id": "7_1", "name": "とり（鳥）", "frame": "bird", "article": "der"}]}]})");
    const auto lessons = CourseDictionary::Load(file);
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(CourseDictionary::Lesson(lessons, 7).words.at(0).kana, "とり");
    EXPECT_EQ(CourseDictionary::Lesson(lessons, 3).words.at(1).frame, "cat");
    EXPECT_THAT(CourseDictionary::ArticleClips(lessons), ::testing::ElementsAre("der", "die"));
    EXPECT_THROW(CourseDictionary::Lesson(lessons, 4), std::runtime_error);

    const auto broken = WriteText("broken.json", R"({"lesson_list": [{"id": 1, "word_list": [{"id": "1_1", "name": "ねこ"}]}]})");
    EXPECT_THROW(CourseDictionary::Load(broken), std::runtime_error);
    EXPECT_THROW(CourseDictionary::Load(WriteText("list.json", "[]")), std::runtime_error);
}

TEST_F(ToolsCommonTest, BundlesDoNotDependOnTheOrderAssetsWereAdded) {
    BundleWriter one, two;
    one.Add("cat.png", BytesOf("meow"));
    one.Add("dog.png", BytesOf("woof"));
    two.Add("dog.png", BytesOf("woof"));
    two.Add("cat.png", BytesOf("meow"));
    const Bytes packed = one.Pack();
    EXPECT_EQ(packed, two.Pack());
    EXPECT_EQ(Unpack(packed), (std::map<std::string, std::string>{{"cat.png", "meow"}, {"dog.png", "woof"}}));
    EXPECT_THROW(one.Add("cat.png", BytesOf("purr")), std::runtime_error);
}

TEST_F(ToolsCommonTest, AnEmptyBundleIsAZipWithoutEntries) {
    const Bytes packed = BundleWriter().Pack();
    EXPECT_TRUE(Unpack(packed).empty());
}

TEST_F(ToolsCommonTest, WritingTheSameBytesLeavesTheFileAlone) {
    const fs::path file = folder_ / "deep" / "cards" / "1.bundle";
    OutputFile::Write(file, BytesOf("first"));
    const auto old = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, old);

    OutputFile::Write(file, BytesOf("first"));
    EXPECT_EQ(fs::last_write_time(file), old);

    OutputFile::Write(file, BytesOf("other"));
    EXPECT_NE(fs::last_write_time(file), old);
    EXPECT_EQ(OutputFile::Read(file), BytesOf("other"));
    EXPECT_FALSE(fs::exists(folder_ / "deep" / "cards" / "1.bundle.part"));
}

TEST_F(ToolsCommonTest, WavRoundTripsAndReadsStreamsWithoutSizes) {
    WavFile wav;
    wav.sampleRate = 22050;
    wav.samples = {0, 1000, -1000, 32767, -32768};
    Bytes bytes = wav.Encode();
    const auto back = WavFile::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->samples, wav.samples);

    // A stream written to a pipe cannot go back to fill in the data size.
    for (int i = 40; i < 44; ++i) bytes[i] = 0xff;
    const auto stream = WavFile::Decode(bytes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->samples, wav.samples);

    Bytes stereo = wav.Encode();
    stereo[22] = 2;
    EXPECT_FALSE(WavFile::Decode(stereo));
    EXPECT_FALSE(WavFile::Decode(BytesOf("RIFF....WAVEjunk")));
}

} // namespace
} // namespace tg
