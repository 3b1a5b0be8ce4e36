#pragma once

#include "platform/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tg::test {

// A fresh data folder for one test; the previous one is back when it goes.
class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& prefix) : previous_(DataFolder::Path()) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
        DataFolder::SetPath(path_);
    }
    ~TempDataFolder() {
        DataFolder::SetPath(previous_);
        std::filesystem::remove_all(path_);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

} // namespace tg::test
