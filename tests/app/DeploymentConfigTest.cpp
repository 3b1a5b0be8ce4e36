#include "app/DeploymentConfig.h"
#include "app/ExitError.h"
#include "platform/core/Build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class DeploymentConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tg-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    // Error text of loading the file, or "" when it loads.
    static std::string LoadError(const fs::path& file) {
        try {
            DeploymentConfig::Load(file);
            return "";
        } catch (const ExitError& e) {
            EXPECT_EQ(e.Code(), exit_code::Failure);
            return e.what();
        }
    }

    fs::path dir;
};

TEST_F(DeploymentConfigTest, TheRepositoryFileLoads) {
    const DeploymentConfig config = DeploymentConfig::Load(tg::Build::SourceDir() / "config/tangocho.json");
    EXPECT_THAT(config.serviceBaseUrl, HasSubstr("127.0.0.1"));
    EXPECT_EQ(config.saveKey.size(), 32u);
    EXPECT_EQ(config.recoveryKey.size(), 64u);
    EXPECT_FALSE(config.contentKey.empty());
    EXPECT_TRUE(config.adUnits.contains("rewarded"));
    EXPECT_FALSE(config.umbrellaPackage.empty());
    EXPECT_FALSE(config.appPackage.empty());
    EXPECT_EQ(config.coursePackages.size(), 9u);
    EXPECT_EQ(config.coursePackages.at("Japanese"), config.appPackage);
    EXPECT_EQ(config.connectTimeoutSeconds, 15);
    EXPECT_EQ(config.idleTimeoutSeconds, 30);
}

TEST_F(DeploymentConfigTest, BadFilesAreErrorsNamingTheFile) {
    const std::string recovery(64, 'r');
    const std::string valid = R"({"service":{"baseUrl":"http://127.0.0.1/","idleTimeoutSeconds":5},
        "keys":{"save":"0123456789abcdef0123456789abcdef","recovery":")" + recovery + R"(","content":"c"},
        "adUnits":{"rewarded":"u"},
        "store":{"app":"p","umbrella":"a","courses":{"English":"1","Spanish":"2","French":"3","German":"4",
        "Italian":"5","Russian":"6","Portuguese":"7","Japanese":"p","Korean":"9"}}})";
    ASSERT_EQ(LoadError(Write("valid.json", valid)), "");

    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = valid;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {dir / "absent.json", "No such file or directory"},
        {dir, "it is a folder"},
        {Write("malformed.json", "{\"service\": "), "malformed JSON"},
        {Write("array.json", "[]"), "the top level must be an object"},
        {Write("short-key.json", with("0123456789abcdef0123456789abcdef", "short")), "'keys.save' must be 32 printable ASCII characters"},
        // 32 bytes, but not what the save manager takes.
        {Write("non-ascii-key.json", with("0123456789abcdef0123456789abcdef", "ééééééééééééééé12")), "'keys.save' must be 32 printable ASCII characters"},
        {Write("huge-number.json", with(R"("adUnits":{"rewarded":"u"})", R"("adUnits":{},"x":1e400)")), "malformed JSON: a number is out of range"},
        {Write("no-url.json", with(R"("baseUrl":"http://127.0.0.1/")", R"("other":1)")), "missing 'service.baseUrl'"},
        {Write("plain-http.json", with("http://127.0.0.1/", "http://example.com/")), "'service.baseUrl' must be an https address"},
        {Write("file-url.json", with("http://127.0.0.1/", "file:///etc")), "'service.baseUrl' must be an https address"},
        {Write("no-app.json", with(R"("app":"p",)", "")), "missing 'store.app'"},
        {Write("number-key.json", with("\"" + recovery + "\"", "7")), "'keys.recovery' must be a non-empty string"},
        {Write("short-recovery.json", with(recovery, recovery.substr(1))), "'keys.recovery' must be 64 printable ASCII characters"},
        {Write("spaced-recovery.json", with(recovery, " " + recovery.substr(1))), "'keys.recovery' must be 64 printable ASCII characters"},
        {Write("eight-courses.json", with(R"(,"Korean":"9")", "")), "missing 'store.courses.Korean'"},
        {Write("list-courses.json", with(R"("courses":{)", R"("courses":[],"x":{)")), "'store.courses' must be an object"},
        {Write("extra-course.json", with(R"("Korean":"9")", R"("Korean":"9","Latin":"x")")), "names a course that has no application"},
        {Write("zero-timeout.json", with(R"("idleTimeoutSeconds":5)", R"("idleTimeoutSeconds":0)")), "'service.idleTimeoutSeconds' must be a whole number"},
        {Write("no-store.json", with(R"("store")", R"("shop")")), "missing 'store'"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.filename().string());
        const std::string error = LoadError(file);
        EXPECT_THAT(error, HasSubstr("cannot read config file '" + file.string() + "': "));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(DeploymentConfigTest, ResolveTakesTheFirstSourceThatApplies) {
    const fs::path exe = dir / "build";
    const fs::path source = dir / "src";
    fs::create_directories(exe);
    // Nothing exists: the option and the variable are taken as given, else the
    // first candidate is named in the error that follows.
    EXPECT_EQ(DeploymentConfig::Resolve("given.json", "env.json", exe, source), "given.json");
    EXPECT_EQ(DeploymentConfig::Resolve("", "env.json", exe, source), "env.json");
    EXPECT_EQ(DeploymentConfig::Resolve("", "", exe, source), exe / "config/tangocho.json");

    Write("src/config/tangocho.json", "{}");
    EXPECT_EQ(DeploymentConfig::Resolve("", nullptr, exe, source), source / "config/tangocho.json");
    Write("config/tangocho.json", "{}");
    EXPECT_EQ(DeploymentConfig::Resolve("", nullptr, exe, source), dir / "config/tangocho.json");
    Write("build/config/tangocho.json", "{}");
    EXPECT_EQ(DeploymentConfig::Resolve("", nullptr, exe, source), exe / "config/tangocho.json");
}

} // namespace
} // namespace tg
