#include "BinaryFixture.h"
#include "platform/core/Build.h"
#include "tests/peer/AccountDesk.h"
#include "tests/peer/TestPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <functional>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::AccountDesk;
using test::TestPeer;

const std::string Dialog = "Canvas/PopupLayer/SyncProgressPopup/Panel/";
// Waits below are in game time and in real time: headless frames run ahead of the service's replies.

// The first object named `name` in a dumped tree, depth first.
const json* FindNamed(const json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    const auto children = node.find(node.contains("objects") ? "objects" : "children");
    if (children == node.end()) return nullptr;
    for (const json& child : *children)
        if (const json* found = FindNamed(child, name)) return found;
    return nullptr;
}

// The real binary against the stand-in account service over HTTPS with the
// test's authority: data folders play devices of one learner.
class AccountRun : public BinaryFixture {
protected:
    static constexpr long StallLimitSeconds = 2;
    // The web client's stall check averages the speed over its last seconds, so the bytes just sent count a while.
    static constexpr long CurlSpeedWindowSeconds = 6;

    void SetUp() override {
        BinaryFixture::SetUp();
        json config = json::parse(std::ifstream(tg::Build::SourceDir() / "config/tangocho.json"));
        config["service"]["baseUrl"] = secure.BaseUrl();
        config["service"]["caFile"] = TestPeer::Authority();
        config["service"]["idleTimeoutSeconds"] = StallLimitSeconds;
        desk = std::make_unique<AccountDesk>(secure, config["keys"]["recovery"].get<std::string>());
        desk->SetClock([this] { return static_cast<std::int64_t>(std::time(nullptr)) + deskAhead.load(); });
        configFile = Write("tangocho.json", config.dump());
        top = dir;
    }
    void TearDown() override {
        dir = top;
        BinaryFixture::TearDown();
    }
    // Runs against the folder of one device under the test's folder.
    void Device(const std::string& name) {
        dir = top / name;
        fs::create_directories(dataDir());
    }
    // A folder past the first-start setup, its tours seen, with the nick and coins given.
    void PrepareFolder(const std::string& nick, int coin) {
        ASSERT_EQ(RunScript("setup.txt", "tap Canvas/List/Content/Startup/Start\nwait 1\n").exitCode, 0);
        Edit([&](json& profile) {
            profile["isFirstTimeStart"] = false;
            profile["nick"] = nick;
            profile["coin"] = coin;
            profile["tutorialData"] = json::array();
            for (const char* name : {"basic", "manage notifications"})
                profile["tutorialData"].push_back({{"name", name}, {"isCompleted", true}, {"timestamp", 0}});
        });
    }
    void Edit(const std::function<void(json&)>& change) {
        json profile = ReadSave("profile.crypt");
        ASSERT_TRUE(profile.is_object());
        change(profile);
        WriteSave("profile.crypt", profile);
    }
    RunResult RunScript(const std::string& name, const std::string& text) {
        return RunHeadless({"--config", configFile.string(), "--script", Write(name, text).string()});
    }
    std::string Shot(const std::string& name) const { return "screenshot " + (top / name).string() + "\n"; }
    // The e-mail and password attached from the main panel, then a save.
    static std::string CreateAndSave() {
        const std::string& d = Dialog;
        return "expect scene Main\n"
               "tap Canvas/SideMenu/Sync\n"
               "wait 1\nwait-real 1\n"
               "expect active " + d + "MainPanel true\n"
               "tap " + d + "MainPanel/Create\n"
               "type " + d + "CreateAccountPanel/Email aki@mail.de\n"
               "type " + d + "CreateAccountPanel/Password secret1\n"
               "type " + d + "CreateAccountPanel/PasswordAgain secret1\n"
               "tap " + d + "CreateAccountPanel/Create\n"
               "wait 1\nwait-real 1\n"
               "expect active " + d + "MainPanel true\n"
               "tap " + d + "MainPanel/Save\n"
               "wait 1\nwait-real 1\n"
               "expect active " + d + "MainPanel/SaveSuccess true\n";
    }
    // Logs in from the main panel (opened unless it is shown) up to the previous-save panel.
    static std::string LoginToPreviousSave(const std::string& loginShot = "", const std::string& previousShot = "",
                                           bool open = true) {
        const std::string& d = Dialog;
        return std::string(open ? "expect scene Main\ntap Canvas/SideMenu/Sync\nwait 1\nwait-real 1\n" : "") + "tap " + d + "MainPanel/Login\n" + loginShot +
               "type " + d + "LoginAccountPanel/Email aki@mail.de\n"
               "type " + d + "LoginAccountPanel/Password secret1\n"
               "tap " + d + "LoginAccountPanel/Login\n"
               "wait 1\nwait-real 1\n"
               "expect active " + d + "PreviousSavePanel true\n" + previousShot;
    }

    TestPeer secure{TestPeer::Tls::Trusted};
    std::unique_ptr<AccountDesk> desk;
    std::atomic<std::int64_t> deskAhead{0};
    fs::path configFile, top;
};

TEST_F(AccountRun, ProgressMovesBetweenTwoDevicesAndTheNewerCopyIsOffered) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const std::string& d = Dialog;
    Device("a");
    PrepareFolder("Aki", 777);
    const RunResult save = RunScript("save.txt", CreateAndSave());
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const json saved = ReadSave("profile.crypt");
    EXPECT_EQ(saved["recoverEmail"], "aki@mail.de");
    EXPECT_GT(saved["lastSyncTime"].get<std::int64_t>(), 0);
    const std::optional<AccountDesk::Account> account = desk->Find(saved["user"].get<std::string>());
    ASSERT_TRUE(account && account->copy);

    // Another device: login, the copy's date, restore.
    Device("b");
    PrepareFolder("Someone", 5);
    const RunResult restore =
        RunScript("restore.txt", LoginToPreviousSave() +
                                     "dump " + (top / "previous.json").string() + "\n"
                                     "tap " + d + "PreviousSavePanel/Restore\n"
                                     "wait 1\nwait-real 2\n"
                                     "expect scene Main\n");
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    const json tree = json::parse(std::ifstream(top / "previous.json"), nullptr, false);
    const json* dated = FindNamed(tree, "PreviousSavePanel");
    ASSERT_TRUE(dated && (dated = FindNamed(*dated, "Dated")));
    const std::time_t stamp = account->copy->stamp;
    std::tm local{};
    localtime_r(&stamp, &local);
    char date[64];
    std::strftime(date, sizeof date, "Saved on %d %b, %Y %I:%M %p", &local);
    EXPECT_EQ(dated->value("text", ""), date);
    json restored = ReadSave("profile.crypt");
    EXPECT_EQ(restored["nick"], "Aki");
    EXPECT_EQ(restored["coin"], 777);
    EXPECT_EQ(restored["recoverEmail"], "aki@mail.de");
    EXPECT_EQ(restored["lastSyncTime"], account->copy->stamp);

    // This device saves a day later by the service's clock; the first one then finds the newer copy and takes it.
    Edit([](json& profile) { profile["coin"] = 888; });
    deskAhead = 86'400;
    const RunResult later = RunScript("later.txt", "expect scene Main\n"
                                                   "tap Canvas/SideMenu/Sync\n"
                                                   "wait 1\nwait-real 1\n"
                                                   "tap " + d + "MainPanel/Save\n"
                                                   "wait 1\nwait-real 1\n"
                                                   "expect active " + d + "MainPanel/SaveSuccess true\n");
    ASSERT_EQ(later.exitCode, 0) << later.err;
    Device("a");
    const RunResult newer = RunScript("newer.txt", "expect scene Main\n"
                                                   "tap Canvas/SideMenu/Sync\n"
                                                   "wait 1\nwait-real 1\n"
                                                   "tap " + d + "MainPanel/Save\n"
                                                   "wait 1\nwait-real 1\n"
                                                   "expect active " + d + "NewerSavePanel true\n"
                                                   "tap " + d + "NewerSavePanel/Restore\n"
                                                   "wait 1\nwait-real 2\n"
                                                   "expect scene Main\n");
    ASSERT_EQ(newer.exitCode, 0) << newer.err;
    EXPECT_EQ(ReadSave("profile.crypt")["coin"], 888);
}

TEST_F(AccountRun, AFreshFolderWithTheDeviceIdRestoresFromTheSetup) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    Device("a");
    PrepareFolder("Aki", 777);
    const RunResult save = RunScript("save.txt", CreateAndSave());
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const fs::path deviceId = dataDir() / "device_id.txt";
    ASSERT_TRUE(fs::exists(deviceId));

    // The same device after its data was lost but for its id.
    Device("again");
    fs::copy_file(deviceId, dataDir() / "device_id.txt");
    const RunResult restore = RunScript("restore.txt", "expect scene Settings\n"
                                                       "wait 1\nwait-real 1\n"
                                                       "expect active " + Dialog + "PreviousSavePanel true\n"
                                                       "tap " + Dialog + "PreviousSavePanel/Restore\n"
                                                       "wait 1\nwait-real 2\n"
                                                       "expect scene Main\n");
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    const json restored = ReadSave("profile.crypt");
    EXPECT_EQ(restored["nick"], "Aki");
    EXPECT_EQ(restored["coin"], 777);
    EXPECT_EQ(restored["isFirstTimeStart"], false);
}

TEST_F(AccountRun, AStalledServiceGivesTheFailureLineAfterTheStallLimit) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const std::string& d = Dialog;
    PrepareFolder("Aki", 777);
    desk->Fault("save", {.shape = TestPeer::Shape::Stall});
    const RunResult run = RunScript("stall.txt", "expect scene Main\n"
                                                 "tap Canvas/SideMenu/Sync\n"
                                                 "wait 1\nwait-real 1\n"
                                                 "tap " + d + "MainPanel/Save\n"
                                                 "wait-real 1\n"
                                                 "expect active " + d + "MainPanel/SaveLoading true\n"
                                                 "expect active " + d + "MainPanel/SaveFailure false\n"
                                                 "wait-real " + std::to_string(StallLimitSeconds + CurlSpeedWindowSeconds) + "\n"
                                                 "expect active " + d + "MainPanel/SaveLoading false\n"
                                                 "expect active " + d + "MainPanel/SaveFailure true\n"
                                                 "expect active " + d + "MainPanel/Save true\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadSave("profile.crypt")["lastSyncTime"], 0);
}

TEST_F(AccountRun, TheMainLoginAndPreviousSavePanelsByDayAndNight) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    desk->Add({.user = "u9", .pass = "p9", .email = "aki@mail.de", .emailPass = "secret1",
               .copy = AccountDesk::Copy{.bytes = "", .stamp = 1'767'000'000, .key = "k9", .device = "elsewhere"}});
    const auto shots = [&](const std::string& mode) {
        const RunResult run = RunScript("shots.txt", "expect scene Main\n"
                                                     "tap Canvas/SideMenu/Sync\n"
                                                     "wait 1\nwait-real 1\n" +
                                                         Shot(("sync_main_" + mode + ".png")) +
                                                         LoginToPreviousSave(Shot(("sync_login_" + mode + ".png")),
                                                                             Shot(("sync_previous_" + mode + ".png")),
                                                                             false));
        EXPECT_EQ(run.exitCode, 0) << run.err;
    };
    PrepareFolder("Aki", 777);
    shots("day");
    Edit([](json& profile) { profile["isNightMode"] = true; });
    shots("night");
    // Night paper is dark where day paper is light.
    for (const char* name : {"sync_main", "sync_login", "sync_previous"}) {
        SCOPED_TRACE(name);
        const Image day = LoadPng(top / (std::string(name) + "_day.png"));
        const Image night = LoadPng(top / (std::string(name) + "_night.png"));
        ASSERT_GT(day.width, 0);
        ASSERT_GT(night.width, 0);
        const int x = 100, y = day.height / 2; // the card's paper left of its buttons
        EXPECT_GT(day.At(x, y)[0], 150);
        EXPECT_LT(night.At(x, y)[0], 100);
    }
}

} // namespace
} // namespace tg::e2e
