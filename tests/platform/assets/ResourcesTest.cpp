#include "platform/assets/Resources.h"
#include "tests/platform/core/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tg;

TEST(ResourcesTest, LoadsByPathWithoutExtensionAndStaysInsideTheRoot) {
    const auto root = test::TempPath("resources");
    std::filesystem::create_directories(root / "Dictionary1");
    std::ofstream(root / "Dictionary1" / "ja.json") << R"({"version":"1"})";
    std::ofstream(root / "secret.json") << "outside";
    Resources::SetRoot(root / "Dictionary1" / "..");

    EXPECT_EQ(Resources::LoadText("Dictionary1/ja"), R"({"version":"1"})");
    EXPECT_TRUE(Resources::ExistsText("Dictionary1/ja"));
    EXPECT_FALSE(Resources::LoadText("Dictionary2/ja"));
    for (const char* bad : {"", "/etc/passwd", "../tg-resources-test/secret", "Dictionary1/../../x"})
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;

    // A later root serves what the first lacks; the first wins where both have it.
    std::filesystem::create_directories(root / "generated" / "Dictionary1");
    std::ofstream(root / "generated" / "Dictionary1" / "ja.json") << "shadowed";
    std::ofstream(root / "generated" / "Dictionary1" / "ko.json") << "generated";
    Resources::AddRoot(root / "generated");
    EXPECT_EQ(Resources::LoadText("Dictionary1/ja"), R"({"version":"1"})");
    EXPECT_EQ(Resources::LoadText("Dictionary1/ko"), "generated");
    std::filesystem::remove_all(root);
}
