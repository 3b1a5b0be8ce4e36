#include "BinaryFixture.h"
#include "platform/core/Build.h"
#include "tests/peer/AccountDesk.h"
#include "tests/peer/TestPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::AccountDesk;
using test::TestPeer;

constexpr const char* Dialog = "Canvas/PopupLayer/SyncProgressPopup/Panel/";

// The real binary against the stand-in account service over HTTPS with the
// test's authority: two data folders play two devices of one learner.
class AccountRun : public BinaryFixture {
protected:
    void SetUp() override {
        BinaryFixture::SetUp();
        json config = json::parse(std::ifstream(tg::Build::SourceDir() / "config/tangocho.json"));
        config["service"]["baseUrl"] = secure.BaseUrl();
        config["service"]["caFile"] = TestPeer::Authority();
        desk = std::make_unique<AccountDesk>(secure, config["keys"]["recovery"].get<std::string>());
        configFile = Write("tangocho.json", config.dump());
    }
    // A folder past the first-start setup, its tours seen, with the nick and coins given.
    void PrepareFolder(const std::string& nick, int coin) {
        ASSERT_EQ(RunScript("setup.txt", "tap Canvas/Start\nwait 1\n").exitCode, 0);
        json profile = ReadSave("profile.crypt");
        ASSERT_TRUE(profile.is_object());
        profile["isFirstTimeStart"] = false;
        profile["nick"] = nick;
        profile["coin"] = coin;
        profile["tutorialData"] = json::array();
        for (const char* name : {"basic", "manage notifications"})
            profile["tutorialData"].push_back({{"name", name}, {"isCompleted", true}, {"timestamp", 0}});
        WriteSave("profile.crypt", profile);
    }
    RunResult RunScript(const std::string& name, const std::string& text) {
        return RunHeadless({"--config", configFile.string(), "--script", Write(name, text).string()});
    }
    std::string Shot(const char* name) const { return (dir / name).string(); }

    TestPeer secure{TestPeer::Tls::Trusted};
    std::unique_ptr<AccountDesk> desk;
    fs::path configFile;
};

TEST_F(AccountRun, ProgressSavedOnOneDeviceIsRestoredOnAFreshOne) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const fs::path home = dataDir();
    PrepareFolder("Aki", 777);
    const std::string d = Dialog;
    const RunResult save = RunScript("save.txt", "expect scene Main\n"
                                                 "tap Canvas/SideMenu/Sync\n"
                                                 "wait 2\n"
                                                 "expect active " + d + "MainPanel true\n"
                                                 "screenshot " + Shot("sync_main_day.png") + "\n"
                                                 "tap " + d + "MainPanel/Create\n"
                                                 "type " + d + "CreateAccountPanel/Email aki@mail.de\n"
                                                 "type " + d + "CreateAccountPanel/Password secret1\n"
                                                 "type " + d + "CreateAccountPanel/PasswordAgain secret1\n"
                                                 "tap " + d + "CreateAccountPanel/Create\n"
                                                 "wait 2\n"
                                                 "expect active " + d + "MainPanel true\n"
                                                 "tap " + d + "MainPanel/Save\n"
                                                 "wait 2\n"
                                                 "expect active " + d + "MainPanel/SaveSuccess true\n");
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const json saved = ReadSave("profile.crypt");
    EXPECT_EQ(saved["recoverEmail"], "aki@mail.de");
    EXPECT_GT(saved["lastSyncTime"].get<std::int64_t>(), 0);

    // Another device: a fresh folder.
    dir = dir / "second";
    fs::create_directories(dataDir());
    PrepareFolder("Someone", 5);
    const RunResult restore = RunScript("restore.txt", "expect scene Main\n"
                                                       "tap Canvas/SideMenu/Sync\n"
                                                       "wait 2\n"
                                                       "tap " + d + "MainPanel/Login\n"
                                                       "screenshot " + Shot("sync_login_day.png") + "\n"
                                                       "type " + d + "LoginAccountPanel/Email aki@mail.de\n"
                                                       "type " + d + "LoginAccountPanel/Password secret1\n"
                                                       "tap " + d + "LoginAccountPanel/Login\n"
                                                       "wait 2\n"
                                                       "expect active " + d + "PreviousSavePanel true\n"
                                                       "screenshot " + Shot("sync_previous_day.png") + "\n"
                                                       "tap " + d + "PreviousSavePanel/Restore\n"
                                                       "wait 3\n"
                                                       "expect scene Main\n");
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    const json restored = ReadSave("profile.crypt");
    EXPECT_EQ(restored["nick"], "Aki");
    EXPECT_EQ(restored["coin"], 777);
    EXPECT_EQ(restored["recoverEmail"], "aki@mail.de");
}

} // namespace
} // namespace tg::e2e
