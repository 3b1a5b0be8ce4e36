#include "platform/core/StoredFile.h"
#include "tests/platform/core/SmallDisk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

mode_t Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class StoredFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = "/tmp/stored-file-XXXXXX";
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

TEST_F(StoredFileTest, WriteReplacesTheWholeFileAndKeepsItsMode) {
    const fs::path file = folder / "save";
    ASSERT_TRUE(StoredFile::Write(file, std::string("new\0file", 8)).Ok());
    EXPECT_EQ(ReadBytes(file), std::string("new\0file", 8));
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(StoredFile::Read(file), std::string("new\0file", 8));

    fs::permissions(file, fs::perms(0640));
    ASSERT_TRUE(StoredFile::Write(file, "x").Ok());
    EXPECT_EQ(ReadBytes(file), "x");
    EXPECT_EQ(Mode(file), 0640u);
    EXPECT_THAT(Names(), ElementsAre("save"));
}

// A link planted at the temporary name is removed, never written through.
TEST_F(StoredFileTest, StaleTemporaryIsReplacedNotFollowed) {
    const fs::path file = folder / "save";
    WriteBytes(folder / "victim", "victim");
    fs::create_symlink(folder / "victim", folder / "save.tmp");
    ASSERT_TRUE(StoredFile::Write(file, "saved").Ok());
    EXPECT_EQ(ReadBytes(folder / "victim"), "victim");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(file), "saved");

    WriteBytes(folder / "save.tmp", "left by a killed run");
    ASSERT_TRUE(StoredFile::Write(file, "again").Ok());
    EXPECT_EQ(ReadBytes(file), "again");
    EXPECT_THAT(Names(), ElementsAre("save", "victim"));
}

// A save that is a link (to a synced folder, say) keeps pointing at fresh data.
TEST_F(StoredFileTest, LinkedPathReplacesTheLinkedFileAndKeepsTheLink) {
    fs::create_directories(folder / "elsewhere");
    WriteBytes(folder / "elsewhere" / "real", "old");
    fs::create_symlink("elsewhere/real", folder / "middle");
    fs::create_symlink(folder / "middle", folder / "save");
    ASSERT_TRUE(StoredFile::Write(folder / "save", "new").Ok());
    EXPECT_TRUE(fs::is_symlink(folder / "save"));
    EXPECT_TRUE(fs::is_symlink(folder / "middle"));
    EXPECT_EQ(ReadBytes(folder / "elsewhere" / "real"), "new");
    EXPECT_THAT(Names(), ElementsAre("elsewhere", "middle", "save"));

    fs::create_symlink("loop", folder / "loop");
    EXPECT_EQ(StoredFile::Write(folder / "loop", "x").error, ELOOP);
}

TEST_F(StoredFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    fs::create_directories(folder / "save" / "inside");
    const StoredFile::Outcome folderPath = StoredFile::Write(folder / "save", "x");
    EXPECT_EQ(folderPath.error, EISDIR);
    EXPECT_TRUE(fs::is_directory(folder / "save" / "inside"));
    EXPECT_EQ(StoredFile::Write(folder / "missing" / "save", "x").error, ENOENT);
    EXPECT_THAT(Names(), ElementsAre("save"));

    test::SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a memory disk";
    const fs::path file = disk.Path() / "save";
    ASSERT_TRUE(StoredFile::Write(file, "old").Ok());
    const StoredFile::Outcome full = StoredFile::Write(file, std::string(64 * 1024, 'n'));
    EXPECT_TRUE(full.DiskFull());
    EXPECT_EQ(full.Reason(), "the disk is full");
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path()), fs::directory_iterator()), 1);
}

// A writer killed at any moment leaves one whole version, never a mix or a cut.
TEST_F(StoredFileTest, KilledWriterLeavesTheOldOrTheNewFile) {
    const fs::path file = folder / "save";
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    ASSERT_TRUE(StoredFile::Write(file, a).Ok());
    for (int round = 0; round < 8; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) StoredFile::Write(file, i % 2 ? a : b);
        }
        ::usleep(2000 + 3000 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string kept = ReadBytes(file);
        EXPECT_TRUE(kept == a || kept == b) << "round " << round << ": " << kept.size() << " bytes";
    }
}

TEST_F(StoredFileTest, KeepAsideNeverReplacesAnEarlierCopy) {
    const fs::path file = folder / "save";
    for (const char* text : {"first", "second", "third"}) {
        WriteBytes(file, text);
        ::chmod(file.c_str(), 0600);
        const StoredFile::Kept kept = StoredFile::KeepAside(file);
        EXPECT_TRUE(kept.outcome.Ok());
        EXPECT_EQ(ReadBytes(kept.path), text);
        EXPECT_EQ(Mode(kept.path), 0600u);
    }
    EXPECT_THAT(Names(), ElementsAre("save.bad", "save.bad.2", "save.bad.3"));
    EXPECT_EQ(ReadBytes(folder / "save.bad"), "first");
    EXPECT_EQ(StoredFile::KeepAside(file).outcome.error, ENOENT);
}

TEST_F(StoredFileTest, ReadSaysWhyItFoundNothing) {
    StoredFile::Outcome outcome;
    EXPECT_FALSE(StoredFile::Read(folder / "missing", &outcome));
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_FALSE(StoredFile::Read(folder, &outcome));
    EXPECT_EQ(outcome.error, EISDIR);
    WriteBytes(folder / "empty", "");
    EXPECT_EQ(StoredFile::Read(folder / "empty", &outcome), "");
    EXPECT_TRUE(outcome.Ok());
}

TEST_F(StoredFileTest, PrivateFolderIsMadeForTheOwnerOnly) {
    const fs::path made = folder / "a" / "b";
    ASSERT_TRUE(StoredFile::MakePrivateFolder(made).Ok());
    EXPECT_EQ(Mode(made), 0700u);
    fs::permissions(made, fs::perms(0755));
    ASSERT_TRUE(StoredFile::MakePrivateFolder(made).Ok());
    EXPECT_EQ(Mode(made), 0755u);
    WriteBytes(folder / "file", "x");
    EXPECT_EQ(StoredFile::MakePrivateFolder(folder / "file" / "sub").error, ENOTDIR);
}

} // namespace
} // namespace tg
