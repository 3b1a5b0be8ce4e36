#include "ServicesFixture.h"

#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

#include <regex>

using namespace tg;
using namespace tg::test;

class InstallationServiceTest : public ServicesFixture {
protected:
    std::string Id() {
        std::string id = "none";
        host().Installation().GetId([&](RequestStatus status, const std::string& value) {
            if (status == RequestStatus::Completed) id = value;
        });
        EXPECT_EQ(id, "none") << "delivered before the frame";
        Frame();
        return id;
    }
};

TEST_F(InstallationServiceTest, TheIdIsMadeOnceAndKeptInTheDataFolder) {
    Start();
    const std::string id = Id();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(Id(), id);

    ServiceHost::Reset(); // a later run
    host().SetAvailable(true);
    Start();
    EXPECT_EQ(Id(), id);
}

TEST_F(InstallationServiceTest, AnUnreadableStoredIdIsReplacedWithAWarning) {
    WriteData(InstallationService::FileName, "not-an-id\n");
    Start();
    LogCapture log(LogLevel::Warning);
    const std::string id = Id();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("holds no valid id")));
    EXPECT_EQ(Id(), id);
}
