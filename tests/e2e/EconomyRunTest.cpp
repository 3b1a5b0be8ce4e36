/*
 * Plants an encrypted achievement save before the real program starts, drives the achievements
 * screen and its reward dialog by script, then decrypts the saves left behind and checks what was
 * paid. The fixture's SetUp writes the planted file, RunScript runs the program, and Saved reads
 * the results through the same openssl helper that made the plant. Runs inside one test share a
 * data folder, so what the first run saves is what the second one loads. That is why only the
 * first script of a test goes past the setup.
 */
#include "BinaryFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;

// The development save key of config/tangocho.json, as the binary reads it.
const std::string SaveKey = "dev-save-key-0123456789abcdefghi";

// The loop takes each byte as unsigned char: a byte of 0x80 or more held in a signed char would
// widen to a negative int and print as ffffff80. 'A' gives "41".
std::string Hex(const std::string& bytes) {
    std::string hex;
    // Two digits and the terminating zero.
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    return hex;
}

// openssl, as an outside judge of the save format: AES-256-ECB, PKCS#7, Base64.
std::string OpenSsl(const std::string& mode, const fs::path& in) {
    // -K takes the key itself in hex, so no password derivation or salt comes in; the 32
    // characters of SaveKey become the 64 digits AES-256 needs. -A keeps the Base64 on one line in
    // both directions. The path stands in single quotes, so it must not contain one.
    const std::string command = "openssl enc -aes-256-ecb " + mode + " -a -A -K " + Hex(SaveKey) + " -in '" +
                                in.string() + "' 2>/dev/null";
    std::string out;
    // If openssl cannot run, the result stays empty and its message goes to /dev/null; Saved then
    // fails in json::parse, which throws on empty text.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// A first run whose achievement file holds one completed, uncollected 100-coin
// achievement (the night owl, the list's first row).
class EconomyRun : public BinaryFixture {
protected:
    void SetUp() override {
        BinaryFixture::SetUp();
        // An ofstream creates a file but not its folder, and the program has not run yet to make
        // one.
        fs::create_directories(dataDir());
        const fs::path plain = Write("achievements.json", R"({"miscRecord":{"lastLessonId":2147483647,"appActiveTime":0,"lastPracticeTime":0},"stepRecordMinList":[{"stepType":2,"stepProgress":1}],"achievementMinList":[{"key":2,"isCompleted":true,"isRewarded":false}]})");
        // The name must be spelled just so: it is the file the program loads and writes back, and
        // Saved reads it under the same name afterwards.
        std::ofstream(dataDir() / "achivement.crypt") << OpenSsl("-e", plain);
    }
    // Extra environment entries such as TANGOCHO_ADS go through env; by default none are added.
    RunResult RunScript(const std::string& name, const std::string& text, const std::vector<std::string>& env = {}) {
        return RunHeadless({"--script", Write(name, text).string()}, env);
    }
    nlohmann::json Saved(const std::string& file) {
        return nlohmann::json::parse(OpenSsl("-d", dataDir() / file));
    }
    // Returns a whole script line with its newline, so it can be joined between two other steps.
    std::string Shot(const std::string& name) { return "screenshot " + (dir / (name + ".png")).string() + "\n"; }

    // A new learner's setup, which the home screen sends back to.
    const std::string PastSetup = "tap Canvas/List/Content/Startup/Start\nwait 1\n";
    static constexpr const char* Row = "Canvas/List/Content/AchievementListItem";
    static constexpr const char* Dialog = "Canvas/PopupLayer/RewardPopup/Panel";
};

// The offer of 100 becomes 200 after the video, and the purse must end at 500 + 200 = 700. Paying
// both the offer and its doubled amount would give 800.
TEST_F(EconomyRun, ACollectedRewardDoubledByAVideoIsPaidOnceAndStaysCollected) {
    // Copied into strings because two C string pointers cannot be joined with +.
    const std::string row = Row, dialog = Dialog;
    // The video is pictured two seconds after the tap on Double and closed about four seconds
    // later, before the dialog is expected to show the doubled amount.
    const RunResult first = RunScript("collect.txt", PastSetup + "load Achievements\nwait 1.5\n" + Shot("achievements_day") +
        "expect active " + row + "/CompletedContainer true\n"
        "tap " + row + "/CompletedContainer/Receive\nwait 0.5\n"
        "expect text " + dialog + "/CoinPanel/Amount +100\n"
        "expect active " + dialog + "/MultiplyPanel true\n" + Shot("reward_offer_day") +
        "tap " + dialog + "/MultiplyPanel/Double\nwait 2\n" + Shot("video_day") +
        "wait 4\ntap RewardedVideo/Video/Close\nwait 0.5\n"
        "expect text " + dialog + "/CoinPanel/Amount +200\n"
        "expect active " + dialog + "/MultiplyPanel false\n"
        "tap " + dialog + "/Receive\nwait 1.5\n"
        "expect active " + row + "/RewardedContainer true\n"
        "tap Canvas/UserMenu/Back\nwait 2\nexpect scene Main\n");
    // Stops here when a step failed, since the saves of a half-played script would only add
    // misleading failures.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Saved("profile.crypt")["coin"], 500 + 200);
    const nlohmann::json achievements = Saved("achivement.crypt");
    EXPECT_EQ(achievements["achievementMinList"][0]["key"], 2);
    EXPECT_EQ(achievements["achievementMinList"][0]["isRewarded"], true);
    EXPECT_EQ(Saved("adstats.crypt")["usageStats"]["_adCount"], 1);

    // The same data by night: the row stays collected.
    nlohmann::json profile = Saved("profile.crypt");
    profile["isNightMode"] = true;
    // A learner who has played is past the first-start setup, which is when the remote initial values are taken.
    profile["isFirstTimeStart"] = false;
    // Replaces the program's own save between the runs; the first run has ended by now, so nothing
    // writes over it.
    std::ofstream(dataDir() / "profile.crypt") << OpenSsl("-e", Write("profile.json", profile.dump()));
    // No PastSetup this time, as the profile is already past it. The final tap on the collected
    // row must pay nothing.
    const RunResult second = RunScript("again.txt", "load Achievements\nwait 1.5\nexpect active " + row +
        "/RewardedContainer true\nexpect active " + row + "/CompletedContainer false\n" + Shot("achievements_night") +
        "tap Canvas/List/Content/AchievementListItem\nwait 0.5\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Still 700, so neither the new start nor the tap on the row paid again.
    EXPECT_EQ(Saved("profile.crypt")["coin"], 700);
    for (const char* shot : {"achievements_day", "reward_offer_day", "video_day", "achievements_night"})
        EXPECT_GT(LoadPng(dir / (std::string(shot) + ".png")).width, 0) << shot;
}

// With the video failing to load, the doubling offer must vanish while the amount stays at +100.
// The purse ends at 500 + 100 = 600, the achievement still counts as collected, and no ad is
// counted.
TEST_F(EconomyRun, WhenTheNetworkHasNoVideoTheRewardIsPaidOnceAsShown) {
    const std::string row = Row, dialog = Dialog;
    // The dialog gets two seconds here, not the half second of the test above, before the offer is
    // expected to be gone.
    const RunResult run = RunScript("fail.txt", PastSetup + "load Achievements\nwait 1.5\n"
        "tap " + row + "/CompletedContainer/Receive\nwait 2\n"
        "expect text " + dialog + "/CoinPanel/Amount +100\n"
        "expect active " + dialog + "/MultiplyPanel false\n" + Shot("reward_no_video") +
        "tap " + dialog + "/Receive\nwait 1.5\n"
        "expect active " + row + "/RewardedContainer true\n"
        "tap Canvas/UserMenu/Back\nwait 2\nexpect scene Main\n",
        {"TANGOCHO_ADS=fail-load"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Saved("profile.crypt")["coin"], 500 + 100);
    EXPECT_EQ(Saved("achivement.crypt")["achievementMinList"][0]["isRewarded"], true);
    EXPECT_EQ(Saved("adstats.crypt")["usageStats"]["_adCount"], 0);
}

} // namespace
} // namespace tg::e2e
