#include "platform/assets/BundleManifest.h"

#include "platform/assets/Resources.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tg;

namespace {

TEST(BundleManifestTest, GivesTheHashOfEachListedBundle) {
    LogCapture log;
    const auto manifest = BundleManifest::Parse(R"({"bundles": [
        {"name": "cards/1.bundle", "hash": "aa"},
        {"name": "voice/hakuren/article.bundle", "hash": "bb"},
        {"name": "cards/2.bundle"},
        {"name": 3, "hash": "cc"},
        "cards/4.bundle"]})",
                                                "/bundles");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Folder(), "/bundles");
    ASSERT_TRUE(manifest->Hash("cards/1.bundle"));
    EXPECT_EQ(*manifest->Hash("cards/1.bundle"), "aa");
    EXPECT_EQ(*manifest->Hash("voice/hakuren/article.bundle"), "bb");
    for (const char* unlisted : {"cards/2.bundle", "cards/4.bundle", "cards/1", "Cards/1.bundle", ""})
        EXPECT_FALSE(manifest->Hash(unlisted)) << unlisted;
    EXPECT_EQ(log.lines, (std::vector<std::string>{"BundleManifest:Parse() skipped the entry at 2",
                                                   "BundleManifest:Parse() skipped the entry at 3",
                                                   "BundleManifest:Parse() skipped the entry at 4"}));
}

// Printing such an entry whole used to exhaust the stack.
TEST(BundleManifestTest, ADeeplyNestedEntryIsSkippedByItsIndex) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    LogCapture log;
    const auto manifest = BundleManifest::Parse(R"({"bundles": [{"name": "a", "hash": "b"}, )" + deep + "]}", "/");
    EXPECT_TRUE(manifest && manifest->Hash("a"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"BundleManifest:Parse() skipped the entry at 1"});
}

TEST(BundleManifestTest, RefusesWhatIsNotAListOfBundles) {
    for (const char* text : {"", "{", "[]", R"({"bundles": {}})", R"({"other": []})"}) {
        LogCapture log;
        EXPECT_FALSE(BundleManifest::Parse(text, "/bundles")) << text;
        EXPECT_EQ(log.lines, std::vector<std::string>{"BundleManifest:Parse() the manifest is not a list of bundles"})
            << text;
    }
}

TEST(BundleManifestTest, LoadsTheResourceBesideItsBundles) {
    const auto root = test::TempPath("manifest");
    std::filesystem::create_directories(root);
    std::ofstream(root / "Android.json") << R"({"folder": "bundles", "bundles": [{"name": "cards/1.bundle", "hash": "aa"}]})";
    Resources::SetRoot(root);

    const auto manifest = BundleManifest::Load("Android");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Folder(), root / "bundles");
    EXPECT_TRUE(manifest->Hash("cards/1.bundle"));

    LogCapture log;
    EXPECT_FALSE(BundleManifest::Load("iOS"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"BundleManifest:Load() resource 'iOS' does not exist"});
    std::filesystem::remove_all(root);
}

} // namespace
