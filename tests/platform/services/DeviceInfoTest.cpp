#include "ServicesFixture.h"

#include "platform/services/DeviceInfo.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

class DeviceInfoTest : public ServicesFixture {};

TEST_F(DeviceInfoTest, TheProductNameIsTheFirmwareLineTrimmedElseDesktop) {
    const struct {
        const char* content; // nullptr: no file
        const char* name;
    } cases[] = {
        {"  ThinkPad X1 Carbon \nsecond line\n", "ThinkPad X1 Carbon"},
        {nullptr, "Desktop"},
        {"", "Desktop"},
        {" \t\n", "Desktop"},
    };
    const std::filesystem::path file = DataFolder::File("product_name");
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        if (c.content) std::ofstream(file) << c.content;
        EXPECT_EQ(DeviceInfo::Name(file), c.name) << (c.content ? c.content : "(none)");
    }
    EXPECT_EQ(DeviceInfo::Name(DataFolder::Path()), "Desktop") << "a folder is no product name";
    EXPECT_THAT(DeviceInfo::SystemText(), ::testing::StartsWith("Linux "));
}

} // namespace
} // namespace tg::test
