#include "platform/crypto/GZipManager.h"
#include "platform/crypto/ZipArchiver.h"
#include "tests/platform/core/TempPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tg {
namespace {

namespace fs = std::filesystem;
using Bytes = ZipArchiver::Bytes;
using ::testing::ElementsAre;
using ::testing::Pair;

Bytes B(const std::string& text) { return {text.begin(), text.end()}; }

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

class ZipArchiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::TempPath("zip");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return dir / name;
    }
    Bytes Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(ZipArchiverTest, TheUnzipToolReadsTheEntriesBackInOrderAndZipArchivesLoad) {
    const std::string big(100'000, 'a');
    const Bytes archive = ZipArchiver::Compress({{"achivement.crypt", B("{\"a\":1}")}, {"adstats.crypt", B("")},
                                                 {"profile.crypt", B(big)}});
    ASSERT_FALSE(archive.empty());
    EXPECT_LT(archive.size(), 2000u); // deflated
    const fs::path file = Write("out.zip", archive);
    EXPECT_EQ(Shell("unzip -Z1 " + file.string()), "achivement.crypt\nadstats.crypt\nprofile.crypt\n");
    EXPECT_EQ(Shell("unzip -p " + file.string() + " achivement.crypt"), "{\"a\":1}");
    EXPECT_EQ(Shell("unzip -p " + file.string() + " profile.crypt"), big);

    Write("profile.crypt", B("{\"coin\":7}"));
    Write("extra.txt", B("x"));
    Shell("cd " + dir.string() + " && zip -q made.zip profile.crypt extra.txt");
    const auto entries = ZipArchiver::Decompress(Read(dir / "made.zip"));
    ASSERT_TRUE(entries);
    EXPECT_THAT(*entries, ElementsAre(Pair("profile.crypt", B("{\"coin\":7}")), Pair("extra.txt", B("x"))));
}

TEST_F(ZipArchiverTest, BlankNamesOrNoEntriesGiveAnEmptyArchive) {
    EXPECT_TRUE(ZipArchiver::Compress({}).empty());
    EXPECT_TRUE(ZipArchiver::Compress({{"a", B("1")}, {"", B("2")}}).empty());
    EXPECT_TRUE(ZipArchiver::Compress({{" \t", B("2")}}).empty());
}

TEST_F(ZipArchiverTest, UnreadableArchivesGiveNothing) {
    const Bytes good = ZipArchiver::Compress({{"a", B("1")}});
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // Two entries of one name: the second name rewritten in both of its headers.
    Bytes duplicate = ZipArchiver::Compress({{"q1", B("1")}, {"q2", B("2")}});
    for (std::size_t i = 0; i + 1 < duplicate.size(); ++i)
        if (duplicate[i] == 'q' && duplicate[i + 1] == '2') duplicate[i + 1] = '1';
    // 33 MiB of zeros deflate to a few tens of kilobytes.
    const Bytes bomb = ZipArchiver::Compress({{"profile.crypt", Bytes(33u << 20, 0)}});
    ASSERT_LT(bomb.size(), 200'000u);

    EXPECT_THAT(*ZipArchiver::Decompress({}), ElementsAre());
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"not an archive", B("<html>500</html>")},
        {"truncated", truncated},
        {"two entries of one name", duplicate},
        {"over the unpacked limit", bomb},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ZipArchiver::Decompress(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(GZipManagerTest, DigestsAreUpperCaseAndNonAsciiCountsAsQuestionMarks) {
    EXPECT_EQ(GZipManager::MD5(std::span<const std::uint8_t>()), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(GZipManager::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(GZipManager::MD5("a\u00e9"), GZipManager::MD5("a?"));
    EXPECT_EQ(GZipManager::MD5("\U0001F600"), GZipManager::MD5("??")); // two UTF-16 units
}

} // namespace
} // namespace tg
