#include "platform/services/UrlOpener.h"

#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace tg;

// Runs with PATH set to a folder of its own, where a test may put an xdg-open.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (const char* path = std::getenv("PATH")) previousPath_ = path;
        setenv("PATH", folder_.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", previousPath_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    // One folder per process: CTest runs the tests of this file side by side.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("tg-url-opener-test-" + std::to_string(getpid()));
    std::string previousPath_;
};

TEST_F(UrlOpenerTest, HandsTheAddressToXdgOpenAsOneArgument) {
    const auto received = folder_ / "received";
    const auto script = folder_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << received.string() << ".part'\n/bin/mv '"
                          << received.string() << ".part' '" << received.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string url = "https://example.org/a b?x=1&y='q';$(false)";

    EXPECT_TRUE(UrlOpener::Open(url));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(received);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), url);
}

TEST_F(UrlOpenerTest, WithoutXdgOpenTheAddressIsOnlyLogged) {
    LogCapture log(LogLevel::Info);
    EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("address 'https://example.org/'")));
}
