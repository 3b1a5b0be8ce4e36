#pragma once

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceHost.h"
#include "tests/platform/core/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tg::test {

// A fresh, available local service over an empty data folder of its own and a
// fake clock. A frame here is one drain of the main-thread queue.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TempPath("services");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        previousFolder_ = DataFolder::Path();
        DataFolder::SetPath(folder_);
        Clock::Set(clock);
        MainThreadQueue::Get().Clear();
        ServiceHost::Reset();
        ServiceHost::Get().SetAvailable(true);
    }
    void TearDown() override {
        MainThreadQueue::Get().Clear();
        ServiceHost::Reset();
        Clock::Set(nullptr);
        DataFolder::SetPath(previousFolder_);
        std::filesystem::remove_all(folder_);
    }

    ServiceHost& host() { return ServiceHost::Get(); }
    virtual void Frame() { MainThreadQueue::Get().Drain(); }
    // What a successful dependency check does.
    void Start() {
        host().CheckDependencies({});
        Frame();
    }

    void WriteData(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    bool DataExists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    // The records of a JSON-lines file, their time stamps checked and dropped.
    std::vector<Json::Value> Records(const std::string& name) const {
        std::vector<Json::Value> records;
        std::ifstream in(folder_ / name);
        for (std::string line; std::getline(in, line);) {
            Json::Value record = Json::Value::parse(line);
            EXPECT_EQ(record["time"], clock->UnixSeconds()) << line;
            record.erase("time");
            records.push_back(std::move(record));
        }
        return records;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();

private:
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
};

} // namespace tg::test
