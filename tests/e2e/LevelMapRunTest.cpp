/*
 * Prepares a learner by editing the save between two runs of the real program, then walks through
 * the level map by script and judges it by scene dumps, screenshots and the save it leaves. The
 * first run serves only to create a profile that can be edited. The second dumps the map at
 * several moments, and At and Rows look up objects in those dumps by path. The moments matter: one
 * dump is taken before the map scrolls, one after, and one when the map has been left and loaded
 * again.
 */
#include "BinaryFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The object at a path of a scene dump, else null.
const json* At(const json& tree, const std::string& path) {
    // The walk starts at the array of root objects; below that each node is an object that may
    // hold "children".
    const json* node = &tree.at("objects");
    std::size_t from = 0;
    // The test is <= and from ends one past the size, so the last name is handled too: for "A/B"
    // from is 0, then 2, then 4, and the loop ends.
    while (from <= path.size()) {
        // With no slash left, find gives npos, which min cuts to the end of the path.
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        const json* found = nullptr;
        // A named, static array keeps the choice below a plain reference. A temporary there would
        // make it copy the children, and found would point into a copy that dies with the loop
        // step.
        static const json none = json::array();
        const json& children = node->is_array() ? *node : node->contains("children") ? node->at("children") : none;
        // The loop runs on after a match, so among children of the same name the last one counts.
        for (const json& child : children)
            if (child.value("name", "") == name) found = &child;
        if (!found) return nullptr;
        node = found;
        from = to + 1;
    }
    return node;
}

// The names in child order. A missing container gives an empty list, which the comparison with the
// expected names then reports.
std::vector<std::string> Rows(const json& tree) {
    std::vector<std::string> rows;
    if (const json* container = At(tree, "Canvas/LevelMap/ScrollView/Container"))
        for (const json& row : container->at("children")) rows.push_back(row.at("name"));
    return rows;
}

// The sum of the three colour channels, from 0 to 765; alpha is left out.
int Brightness(const Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return p[0] + p[1] + p[2];
}

class LevelMapRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& name, const std::string& text) {
        return RunHeadless({"--script", Write(name, text).string()});
    }
    // Reads a file that a dump step wrote into the test's folder; parse throws if the step never
    // ran.
    json Dump(const std::string& name) const { return json::parse(std::ifstream(dir / name)); }
};

// A learner at Learn level 2 with one lesson trained, the tours done and the
// drawer asked for (the remote value "default" leaves it to the profile).
TEST_F(LevelMapRun, TheMapShowsItsRowsScrollsKeepsItsRowsAndTheDrawerOpensAnotherSkill) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    // This run creates the profile that is edited below.
    ASSERT_EQ(RunScript("setup.txt", "tap Canvas/List/Content/Startup/Start\nwait 1\n").exitCode, 0);
    json profile = ReadSave("profile.crypt");
    ASSERT_TRUE(profile.is_object());
    for (json& level : profile["userLevel"])
        if (level["skill"] == 0) level["level"] = 2;
    // The one trained lesson. The outer braces are the array's elements, and the single element,
    // being a list of pairs, becomes an object.
    for (json& lessons : profile["lessonProgress"])
        if (lessons["skill"] == 0)
            lessons["lessonList"] = json::array({{{"id", 1}, {"progress", 100}, {"count", 1}, {"uTimestamp", 1767000000}}});
    profile["tutorialData"] = json::array();
    for (const char* name : {"basic", "lesson exam", "start lesson", "start exam", "manage notifications"})
        profile["tutorialData"].push_back({{"name", name}, {"isCompleted", true}, {"timestamp", 0}});
    profile["effects"]["showNavigationMenu"] = true;
    // Written after all the edits and before the next run, which loads it.
    WriteSave("profile.crypt", profile);
    std::ofstream(dataDir() / "remote_config.json") << R"({"navigation_menu": "default"})";

    const auto path = [this](const char* name) { return (dir / name).string(); };
    // bubble.json is dumped straight after the tap, before the map moves; the 1.5 seconds before
    // scrolled.json cover the one-second delay and leave half a second for the movement. The back
    // step and the second load make the map come up anew for second.json.
    const RunResult run = RunScript("map.txt", R"(load LevelMap
wait 1
dump )" + path("first.json") + R"(
screenshot )" + path("map_day.png") + R"(
tap Canvas/LevelMap/ScrollBar/Down
expect active Canvas/LevelMap/LevelBubble true
expect text Canvas/LevelMap/LevelBubble/Number 2
dump )" + path("bubble.json") + R"(
wait 1.5
dump )" + path("scrolled.json") + R"(
tap Canvas/SideMenu/NightMode
wait 1
screenshot )" + path("map_night.png") + R"(
back
wait 2
expect scene Main
load LevelMap
wait 1
dump )" + path("second.json") + R"(
tap Canvas/UserMenu/Menu
wait 1
expect active NavigationDrawer/Container/Content/Entries/List/Listen true
tap NavigationDrawer/Container/Content/Entries/List/Listen
wait 2
expect scene LevelMap
expect text Canvas/UserMenu/Title Listen
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json first = Dump("first.json");
    const std::vector<std::string> rows{"Level 1", "Level 2", "Level 3", "Level 4",
                                        "Level 5", "Level 6", "Level 7", "Level 8"};
    EXPECT_EQ(Rows(first), rows);
    EXPECT_EQ(Rows(Dump("second.json")), rows) << "the kept rows come back";
    const json* badge = At(first, "Canvas/LevelMap/ScrollView/Container/Level 1/Lesson1 Button/Grade");
    const json* untrained = At(first, "Canvas/LevelMap/ScrollView/Container/Level 1/Lesson2 Button/Grade");
    // Either lookup may give null, and both are dereferenced next.
    ASSERT_TRUE(badge && untrained);
    // Lesson 1 has the progress of 100 written above, so its badge shows, while the untouched
    // lesson 2 has none.
    EXPECT_TRUE(badge->at("active").get<bool>());
    EXPECT_FALSE(untrained->at("active").get<bool>());

    // The scroll follows the level number a second after it was shown.
    const auto y = [](const json& tree) { return (*At(tree, "Canvas/LevelMap/ScrollView/Container"))["rect"]["y"].get<double>(); };
    // Asks only that the container moved, not how far or which way.
    EXPECT_NE(y(Dump("scrolled.json")), y(Dump("bubble.json")));

    const json saved = ReadSave("profile.crypt");
    EXPECT_EQ(saved["isNightMode"], true);
    for (const json& level : saved["activeLevelList"])
        if (level["skill"] == 0) {
            // The level the bubble showed is saved for skill 0 and is not disturbed by the later
            // change to Listen.
            EXPECT_EQ(level["level"], 2);
        }
    const Image day = LoadPng(dir / "map_day.png"), night = LoadPng(dir / "map_night.png");
    // A comparison between the two pictures, with no fixed colour that a new palette would break.
    EXPECT_LT(Brightness(night, 8, 1200), Brightness(day, 8, 1200)) << "the paper beside the rows turns dark";
}

} // namespace
} // namespace tg::e2e
