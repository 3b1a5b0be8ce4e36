#include "BinaryFixture.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* Rows = "Canvas/List/Content/";

int Brightness(const Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return p[0] + p[1] + p[2];
}

class SettingsRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& name, const std::string& text, const std::vector<std::string>& env = {}) {
        return RunHeadless({"--script", Write(name, text).string()}, env);
    }
    std::string Shot(const std::string& name) const { return (dir / (name + ".png")).string(); }
};

// A new learner on a French desktop sets a name and a date of birth and
// starts; the menu then shows what the profile file holds.
TEST_F(SettingsRun, ASetupInTheDesktopsLanguageIsStoredAndShownInTheMenu) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const std::string r = Rows;
    const RunResult run = RunScript("setup.txt", R"(expect scene Settings
expect text )" + r + R"(Startup/Start/Label "Commencer à apprendre"
expect active )" + r + R"(Speaker false
screenshot )" + Shot("setup_day") + R"(
tap )" + r + R"(Name
wait 0.5
type Canvas/PopupLayer/NameSettings/Panel/Name Kenji
key Return
wait 0.3
tap Canvas/PopupLayer/NameSettings/Panel/Close
wait 0.5
tap )" + r + R"(DateOfBirth
wait 1
screenshot )" + Shot("calendar") + R"(
tap-child Canvas/PopupLayer/DateOfBirthSettings/Panel/Days 1
wait 0.5
tap Canvas/PopupLayer/DateOfBirthSettings/Panel/Close
wait 0.5
expect text )" + r + R"(Name/Value Kenji
tap )" + r + R"(Startup/Start
wait 1
expect scene Main
load Settings
wait 0.5
expect active )" + r + R"(Startup false
expect active )" + r + R"(Speaker true
expect text )" + r + R"(Name/Value Kenji
expect text )" + r + R"(Language/Value Français
expect text )" + r + R"(Course/Value Japonais
screenshot )" + Shot("menu_day") + "\n",
                                    {"LANG=fr_FR.UTF-8"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json profile = ReadSave("profile.crypt");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["nick"], "Kenji");
    EXPECT_EQ(profile["language"], 5);
    EXPECT_EQ(profile["isFirstTimeStart"], false);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(profile["dateOfBirth"].get<std::int64_t>(), ticks::FromDate(local.tm_year + 1900, local.tm_mon + 1, 1));

    // The same learner at night on an Arabic desktop, first in the setup, then in the menu.
    json night = profile;
    night["isNightMode"] = true;
    night["isFirstTimeStart"] = true;
    WriteSave("profile.crypt", night);
    const RunResult setup = RunScript("night_setup.txt", R"(expect scene Settings
screenshot )" + Shot("setup_night") + R"(
tap )" + r + R"(Language
wait 1
expect active Canvas/PopupLayer/LanguageSettings true
expect text Canvas/PopupLayer/LanguageSettings/Panel/List/Content/Arabic/Label العربية
screenshot )" + Shot("language_arabic") + "\n",
                                      {"LANG=ar_SA.UTF-8"});
    ASSERT_EQ(setup.exitCode, 0) << setup.err;
    night["isFirstTimeStart"] = false; // the setup stores its detected language with its first save
    night["language"] = 8;
    WriteSave("profile.crypt", night);
    const RunResult menu = RunScript("night_menu.txt", R"(load Settings
wait 0.5
expect text )" + r + R"(Language/Value العربية
screenshot )" + Shot("menu_night") + "\n");
    ASSERT_EQ(menu.exitCode, 0) << menu.err;
    const Image day = LoadPng(Shot("menu_day")), dark = LoadPng(Shot("menu_night"));
    EXPECT_LT(Brightness(dark, 8, 1600), Brightness(day, 8, 1600)) << "the screen turns black at night";
}

} // namespace
} // namespace tg::e2e
