#include "app/DataFolderSetup.h"
#include "app/ExitError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(DataFolderSetup, ResolvesOptionThenXdgThenHome) {
    EXPECT_EQ(DataFolderSetup::Resolve("/d", "/xdg", "/home/u"), "/d");
    EXPECT_EQ(DataFolderSetup::Resolve("", "/xdg", "/home/u"), "/xdg/tangocho");
    EXPECT_EQ(DataFolderSetup::Resolve("", "", "/home/u"), "/home/u/.local/share/tangocho");
    EXPECT_EQ(DataFolderSetup::Resolve("", nullptr, "/home/u"), "/home/u/.local/share/tangocho");
    EXPECT_THROW(DataFolderSetup::Resolve("", nullptr, nullptr), ExitError);
}

class DataFolderPrepare : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tg-data-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string PrepareError(const fs::path& folder) {
        try {
            DataFolderSetup::Prepare(folder);
            return "";
        } catch (const ExitError& e) {
            EXPECT_EQ(e.Code(), exit_code::Failure);
            return e.what();
        }
    }
    fs::path dir;
};

TEST_F(DataFolderPrepare, CreatesMissingParentsAndLeavesNoProbe) {
    const fs::path folder = dir / "a" / "b";
    DataFolderSetup::Prepare(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    fs::permissions(folder, fs::perms(0755));
    DataFolderSetup::Prepare(folder); // an existing folder is fine and keeps its mode
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0755));
}

TEST_F(DataFolderPrepare, UnusableFoldersAreErrorsNamingThem) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    EXPECT_THAT(PrepareError(dir / "file"), HasSubstr("cannot use data folder '" + (dir / "file").string() + "'"));
    EXPECT_THAT(PrepareError(dir / "file" / "sub"), HasSubstr("cannot use data folder"));

    // Root writes through access bits, but not into sysfs.
    fs::path readOnly = "/sys";
    if (::geteuid() != 0) {
        readOnly = dir / "read-only";
        fs::create_directories(readOnly);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_THAT(PrepareError(readOnly), HasSubstr("'" + readOnly.string() + "': not writable"));
}

} // namespace
} // namespace tg
