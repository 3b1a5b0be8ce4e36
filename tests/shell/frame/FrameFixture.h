#pragma once

#include "tests/shell/ShellFixture.h"

#include "platform/core/Json.h"
#include "shell/services/UniversalFirebaseApp.h"

#include <fstream>
#include <string>
#include <vector>

namespace tg::test {

// Engine frames over a ready analytics service; Tick also moves the fake
// clock on by the frame's duration.
class FrameFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UniversalAnalytics::UniversalFirebaseApp::instance().CheckAndFixDependenciesAsync({});
        Frame();
        ASSERT_TRUE(UniversalAnalytics::UniversalFirebaseApp::instance().isReady());
    }
    void Tick() {
        clock->AdvanceSeconds(1.0 / 60);
        Frame();
    }
    // Events reported so far, as "name Param=value ...".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(DataFolder::Path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const Json::Value record = Json::Value::parse(line);
            if (record["kind"] != "event") continue;
            std::string event = record["name"].get<std::string>();
            for (const auto& [name, value] : record["parameters"].items())
                event += " " + name + "=" + value.get<std::string>();
            events.push_back(event);
        }
        return events;
    }
};

} // namespace tg::test
