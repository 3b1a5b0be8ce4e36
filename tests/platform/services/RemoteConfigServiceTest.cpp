#include "ServicesFixture.h"

#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

#include <optional>

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

class RemoteConfigServiceTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Start();
    }
    RemoteConfigService& config() { return host().RemoteConfig(); }
    RequestStatus Fetch(std::chrono::milliseconds cacheExpiration = 0ms) {
        std::optional<RequestStatus> status;
        config().Fetch(cacheExpiration, [&](RequestStatus s) { status = s; });
        EXPECT_FALSE(status) << "completed before the frame";
        Frame();
        return status.value_or(RequestStatus::Faulted);
    }
    std::optional<bool> Activate() {
        std::optional<bool> activated;
        config().Activate([&](RequestStatus s, bool a) {
            if (s == RequestStatus::Completed) activated = a;
        });
        Frame();
        return activated;
    }
};

TEST_F(RemoteConfigServiceTest, DefaultsAreKeptAsTextsAtOnce) {
    LogCapture log(LogLevel::Warning);
    std::optional<RequestStatus> status;
    config().SetDefaults(Json::Value::parse(R"({"speaker": "default", "energy_speed": 300, "interstitial_act": -1,
        "energy_price": 0.17, "speaker_speed": 0.0, "true_false_max_affected_level": 30.0, "huge": 18446744073709551615,
        "answers_same_pos": false, "gender_icon": true, "list": [1]})"),
                         [&](RequestStatus s) { status = s; });
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"speaker", "default"}, Case{"energy_speed", "300"}, Case{"interstitial_act", "-1"},
                          Case{"energy_price", "0.17"}, Case{"speaker_speed", "0"},
                          Case{"true_false_max_affected_level", "30"}, Case{"huge", "18446744073709551615"},
                          Case{"answers_same_pos", "false"}, Case{"gender_icon", "true"}, Case{"list", ""},
                          Case{"missing", ""}})
        EXPECT_EQ(config().Value(c.key), c.text) << c.key;
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("key 'list' has no text, number or Boolean value")));
    EXPECT_FALSE(status);
    Frame();
    EXPECT_EQ(status, RequestStatus::Completed);
}

TEST_F(RemoteConfigServiceTest, TheFileOverlaysTheDefaultsOnceActivated) {
    config().SetDefaults({{"energy_speed", 300}, {"energy_capacity", 2400}}, {});
    EXPECT_EQ(Fetch(), RequestStatus::Completed); // no file: no remote values
    EXPECT_EQ(Activate(), false);

    WriteData(RemoteConfigService::FileName, R"({"energy_capacity": 3000, "experiment_id": "b"})");
    EXPECT_EQ(Fetch(), RequestStatus::Completed);
    EXPECT_EQ(config().Value("energy_capacity"), "2400"); // fetched, not yet current
    EXPECT_EQ(Activate(), true);
    EXPECT_EQ(config().Value("energy_capacity"), "3000");
    EXPECT_EQ(config().Value("experiment_id"), "b");
    EXPECT_EQ(config().Value("energy_speed"), "300");
    EXPECT_EQ(Activate(), false); // nothing new
}

TEST_F(RemoteConfigServiceTest, AMalformedFileFaultsTheFetchWithAWarningAndTheValuesStay) {
    WriteData(RemoteConfigService::FileName, R"({"energy_capacity": 3000})");
    Fetch();
    Activate();
    for (const char* bad : {"{\"energy_capacity\": 1", "[1, 2]", "\"3000\""}) {
        WriteData(RemoteConfigService::FileName, bad);
        LogCapture log(LogLevel::Warning);
        EXPECT_EQ(Fetch(), RequestStatus::Faulted) << bad;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("is not a JSON object of values; the current values stay")));
        EXPECT_EQ(Activate(), false);
        EXPECT_EQ(config().Value("energy_capacity"), "3000");
    }
}

TEST_F(RemoteConfigServiceTest, AFetchYoungerThanTheCacheExpirationIsKept) {
    WriteData(RemoteConfigService::FileName, R"({"speaker": "v1"})");
    Fetch(1h);
    Activate();
    WriteData(RemoteConfigService::FileName, R"({"speaker": "v2"})");
    clock->Advance(59 * ticks::PerMinute);
    EXPECT_EQ(Fetch(1h), RequestStatus::Completed);
    EXPECT_EQ(Activate(), false);
    EXPECT_EQ(config().Value("speaker"), "v1");
    clock->Advance(ticks::PerMinute);
    Fetch(1h);
    Activate();
    EXPECT_EQ(config().Value("speaker"), "v2");

    WriteData(RemoteConfigService::FileName, R"({"speaker": "v3"})");
    Fetch(0ms); // no cache
    Activate();
    EXPECT_EQ(config().Value("speaker"), "v3");
}
