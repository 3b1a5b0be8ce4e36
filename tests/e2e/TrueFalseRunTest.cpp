#include "BinaryFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int Cards = 10;
constexpr int Looks = 30;          // looks at the card after each answer of the first run
constexpr double LookSeconds = 0.1; // apart
constexpr const char* Game = "Canvas/TrueFalse";
constexpr const char* Card = "Canvas/TrueFalse/CardArea/Question";

// Which answer each card of a seeded game takes is found by a first run that
// says "true" to every card: the streak grows on a true card and drops to 0 on
// a false one. That run also looks at the card every tenth of a second after
// each answer, to learn when the next card is in place. The draws of a card do
// not depend on the answers or the pace before it, so a second run with the
// same seed meets the same cards and answers each as soon as it is there.
class TrueFalseRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& name, const std::string& text) {
        return RunHeadless({"--script", Write(name, text).string()});
    }
    static std::string Start() {
        return "seed 23\nload TrueFalse\nwait 0.5\n"
               "tap Canvas/Layers/PopupLayer/TrueFalseTutorial/Step1/Panel/Skip\nwait 0.3\n";
    }
    fs::path Look(int card, int look) const {
        return dir / ("card" + std::to_string(card) + "_" + std::to_string(look) + ".json");
    }
    static json Tree(const fs::path& dump) { return json::parse(std::ifstream(dump)); }
    static const json* Node(const json& tree, const std::string& path) {
        const json* node = nullptr;
        const json* level = &tree["objects"];
        std::stringstream parts(path);
        for (std::string part; std::getline(parts, part, '/');) {
            node = nullptr;
            for (const json& child : *level)
                if (child["name"] == part) node = &child;
            if (!node) return nullptr;
            level = &(*node)["children"];
        }
        return node;
    }
    static std::string TextAt(const json& tree, const std::string& path) {
        const json* node = Node(tree, path);
        return node && node->contains("text") ? (*node)["text"].get<std::string>() : "<no text at " + path + ">";
    }
    static std::string Pair(const json& tree) {
        return TextAt(tree, std::string(Card) + "/NativeWord") + " = " + TextAt(tree, std::string(Card) + "/CourseWord");
    }
    static bool AtRest(const json& tree, const json& rest) {
        const json* card = Node(tree, Card);
        return card && (*card)["active"] == true && (*card)["rect"] == rest;
    }
};

TEST_F(TrueFalseRun, NineQuickRightAnswersPayALevelAndAWrongOneKeepsTheBestAcrossVisits) {
    // Two first runs, one saying "true" and one "false" to every card: each
    // card's next one comes soonest after its right answer, measured in the
    // run that gave it.
    std::vector<bool> isTrue;
    std::vector<std::string> pairs;
    std::vector<int> arrival[2]; // looks until the next card was in place, after "true" and after "false"
    for (const bool saidTrue : {true, false}) {
        fs::remove_all(dataDir());
        const std::string button = saidTrue ? "/True" : "/False";
        std::string probe = Start();
        for (int card = 0; card < Cards; ++card) {
            probe += "dump " + Look(card, 0).string() + "\ntap " + Game + button + "\n";
            for (int look = 1; look <= Looks; ++look)
                probe += "wait " + std::to_string(LookSeconds) + "\ndump " + Look(card, look).string() + "\n";
        }
        const RunResult first = RunScript("probe.txt", probe);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        int streak = 0;
        for (int card = 0; card < Cards; ++card) {
            const json before = Tree(Look(card, 0));
            if (saidTrue) pairs.push_back(Pair(before));
            else ASSERT_EQ(Pair(before), pairs[card]) << "the seeded runs met other cards";
            const json rest = (*Node(before, Card))["rect"];
            bool away = false;
            int in = 0;
            for (int look = 1; look <= Looks && !in; ++look) {
                const bool atRest = AtRest(Tree(Look(card, look)), rest);
                away = away || !atRest;
                if (away && atRest) in = look;
            }
            ASSERT_GT(in, 0) << "card " << card << " was not followed by another within " << Looks * LookSeconds << " s";
            arrival[saidTrue ? 0 : 1].push_back(in);
            if (!saidTrue) continue;
            const std::string after = TextAt(Tree(Look(card, Looks)), std::string(Game) + "/Stats/Streak");
            const bool grew = after == "Streak: " + std::to_string(streak + 1);
            ASSERT_TRUE(grew || after == "Streak: 0") << "card " << card << ": " << after;
            isTrue.push_back(grew);
            streak = grew ? streak + 1 : 0;
        }
        if (saidTrue) {
            ASSERT_LT(streak, 8) << "the first run itself came near a full bar: choose another seed";
        }
    }
    fs::remove_all(dataDir());

    const fs::path day = dir / "day.png", night = dir / "night.png", last = dir / "last.json";
    const auto answer = [&](int card, bool right) {
        const bool saysTrue = isTrue[card] == right;
        return std::string("tap ") + Game + (saysTrue ? "/True" : "/False") + "\nwait " +
               std::to_string(arrival[saysTrue ? 0 : 1][card] * LookSeconds) + "\n";
    };
    std::string play = Start();
    for (int card = 0; card < 9; ++card) play += answer(card, true);
    play += "wait 0.5\n"
            "expect text " + std::string(Game) + "/Stats/Level/Number 2\n"
            "expect text " + Game + "/Stats/Streak \"Streak: 9\"\n"
            "expect active Canvas/Layers/PopupLayer/RewardPopup true\n"
            "expect text Canvas/Layers/PopupLayer/RewardPopup/Panel/EnergyPanel/Amount +180\n"
            "tap Canvas/Layers/PopupLayer/RewardPopup/Panel/Receive\nwait 1\n"
            "screenshot " + day.string() + "\n"
            "dump " + last.string() + "\n" + answer(9, false) + "wait 1\n" +
            "expect text " + Game + "/Stats/Streak \"Streak: 0\"\n"
            "expect text " + Game + "/Stats/Best \"Best: 9\"\n";
    const RunResult second = RunScript("play.txt", play);
    if (fs::exists(last)) {
        EXPECT_EQ(Pair(Tree(last)), pairs[9]) << "the seeded game met other cards than the first run";
    }
    ASSERT_EQ(second.exitCode, 0) << second.err;

    const RunResult again = RunScript("again.txt", "load TrueFalse\nwait 1\n"
                                                   "expect text " + std::string(Game) + "/Stats/Best \"Best: 9\"\n"
                                                   "expect text " + Game + "/Stats/Streak \"Streak: 0\"\n"
                                                   "tap Canvas/SideMenu/NightMode\nwait 1\n"
                                                   "screenshot " + night.string() + "\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const Image dayShot = LoadPng(day), nightShot = LoadPng(night);
    ASSERT_EQ(dayShot.width, 1080);
    ASSERT_EQ(nightShot.width, 1080);
    // The paper behind the game is light by day and dark by night.
    EXPECT_GT(dayShot.At(20, 1000)[0], 128);
    EXPECT_LT(nightShot.At(20, 1000)[0], 128);
}

} // namespace
} // namespace tg::e2e
