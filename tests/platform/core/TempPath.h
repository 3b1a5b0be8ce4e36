#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace tg::test {

// A path in the temporary folder that belongs to this process and the running
// test alone ("tg-STEM-PID-TEST"), so that two checkouts testing at once, or
// two tests of one binary, never share a folder.
inline std::filesystem::path TempPath(std::string_view stem) {
    std::string name = "tg-" + std::string(stem) + "-" + std::to_string(::getpid());
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        std::string testName = test->name();
        std::replace(testName.begin(), testName.end(), '/', '_'); // a parameterised test's "Name/0"
        name += "-" + testName;
    }
    return std::filesystem::temp_directory_path() / name;
}

} // namespace tg::test
