#include "HubFixture.h"

#include "online/hub/InternetManager.h"
#include "platform/core/Clock.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tg::test {
namespace {

using Skill = ProfileEnums::SkillType;
using Import = InternetManager::ProfileImportResult;
using ::testing::ElementsAre;

// The hub's leaderboard, message and transfer operations against the stand-in
// service, the learner holding the desk's account "u1".
class ServicesOpsTest : public HubFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        AddHub();
        Frames(2);
        // The desk's account and the profile must hold the same name and password, since the tests
        // sign their requests as this learner.
        desk->Add({.user = "u1", .pass = "p1", .nick = "Ann"});
        Profile& profile = Profile::instance();
        profile.user = "u1";
        profile.pass = "p1";
        // Points left over here would travel with the first request and spoil the exact totals.
        profile.expPoints.list.clear();
    }
    // Counts what reached the service, including requests that were answered with a fault.
    int Sent(const std::string& op) const {
        const auto requests = peer->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const auto& r) { return r.Field("op") == op; }));
    }
    // One leaderboard answer: how often the callback ran, with which id, and the nicks.
    struct Board {
        int calls = 0, id = 0;
        std::vector<std::string> nicks;
    };
    // The callback shares ownership of the board, so an answer may arrive after the caller has
    // dropped the result, as some tests do. Until then calls stays 0, which tells "no answer yet"
    // from "an empty list".
    std::shared_ptr<Board> Ask(Skill skill, int id) {
        auto board = std::make_shared<Board>();
        hub->UserTopList(skill, id, [board](int answeredId, std::vector<UserTop> list) {
            ++board->calls;
            board->id = answeredId;
            for (const UserTop& row : list) board->nicks.push_back(row.nick);
        }, 4);
        return board;
    }
    // Sums the points still waiting for this id across all skills.
    static std::int64_t PointsOf(int id) {
        std::int64_t sum = 0;
        for (const ExpPointsType& r : Profile::instance().expPoints.list)
            if (r.id == id) sum += r.expPoints;
        return sum;
    }

};

TEST_F(ServicesOpsTest, OneRequestAtATimeItsPointsAreSubtractedAndItsListIsCachedTenMinutes) {
    Profile& profile = Profile::instance();
    profile.AddExpPoints(Skill::Learn, 7, 40);
    const auto first = Ask(Skill::Learn, 7);
    // A second pair while the first is out gets an empty list at once; so does the first pair again.
    const auto second = Ask(Skill::Listen, 3);
    // The callback has already run when Ask returns, without waiting for the first request.
    EXPECT_EQ(second->calls, 1);
    EXPECT_TRUE(second->nicks.empty());
    // Points earned while the request is out are not the service's yet.
    profile.AddExpPoints(Skill::Learn, 7, 5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(first->id, 7);
    EXPECT_THAT(first->nicks, ElementsAre("Ann"));
    // The request carried the 40 points known when it left; the 5 earned meanwhile stay in the
    // profile, because only the sent amount is subtracted.
    EXPECT_EQ(desk->Find("u1")->exp.at({int(Skill::Learn), 7}), 40);
    EXPECT_EQ(PointsOf(7), 5);
    EXPECT_EQ(Sent("usertoplist"), 1);

    // Cached: no request, also with the gate closed by another pair's failure.
    desk->Fault("usertoplist", {.status = 500, .body = "<html>oops</html>", .contentType = "text/html"});
    const auto failed = Ask(Skill::Write, 1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(failed->nicks.empty());
    EXPECT_EQ(failed->calls, 1);
    EXPECT_EQ(PointsOf(7), 5); // a failure keeps the pending points
    // Nine minutes keep the list within its ten; the two added further down bring its age to
    // eleven.
    clock->Advance(9 * ticks::PerMinute);
    const auto cached = Ask(Skill::Learn, 7);
    EXPECT_EQ(cached->calls, 1);
    EXPECT_THAT(cached->nicks, ElementsAre("Ann"));
    // The first request and the failed one make two, so the cached answer sent nothing.
    EXPECT_EQ(Sent("usertoplist"), 2);

    // Past ten minutes the pair asks again.
    desk->ClearFaults();
    clock->Advance(2 * ticks::PerMinute);
    const auto fresh = Ask(Skill::Learn, 7);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("usertoplist"), 3);
    EXPECT_EQ(fresh->calls, 1);
    // The 5 points left behind went out with this request: 40 + 5 = 45.
    EXPECT_EQ(desk->Find("u1")->exp.at({int(Skill::Learn), 7}), 45);
    // An entry whose points are used up is removed, not kept at zero.
    EXPECT_TRUE(profile.expPoints.list.empty());
}

TEST_F(ServicesOpsTest, ExpiringWithinTheGateOfAFailureGivesEmptyAndDropsTheCache) {
    Profile::instance().AddExpPoints(Skill::Learn, 7, 10);
    Ask(Skill::Learn, 7);
    ASSERT_TRUE(Settle());
    // The status is left at its default, so it is the unreadable body alone that makes this a
    // failure.
    desk->Fault("usertoplist", {.body = "not json"});
    // The failure of pair 8 also holds back pair 7, whose own request had succeeded.
    Ask(Skill::Learn, 8);
    ASSERT_TRUE(Settle());
    hub->ExpireUserTopList(Skill::Learn, 7);
    const auto expired = Ask(Skill::Learn, 7);
    EXPECT_EQ(expired->calls, 1);
    EXPECT_TRUE(expired->nicks.empty());
    // The expired pair got its empty list without a third request.
    EXPECT_EQ(Sent("usertoplist"), 2);
    EXPECT_TRUE(std::none_of(hub->cachedUserTopLists.begin(), hub->cachedUserTopLists.end(),
                             [](const CachedUserTopList& entry) { return entry.id == 7; }));
    // The gate opens three minutes after the failure.
    desk->ClearFaults();
    // One second past the three minutes keeps the test off the exact limit.
    clock->Advance(3 * ticks::PerMinute + ticks::PerSecond);
    const auto later = Ask(Skill::Learn, 7);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(later->nicks, ElementsAre("Ann"));
}

TEST_F(ServicesOpsTest, OfflineOrWithoutAnAccountNothingIsSent) {
    Profile::instance().user.clear();
    EXPECT_EQ(Ask(Skill::Learn, 1)->calls, 1);
    Profile::instance().user = "u1";
    Reachability::Override(false);
    EXPECT_EQ(Ask(Skill::Learn, 1)->calls, 1);
    // Starts as true, so the false below can only come from the callback.
    bool sent = true;
    hub->SendUserMessage("s", "m", [&](bool ok) { sent = ok; });
    EXPECT_FALSE(sent);
    // Should a request have been started after all, this gives it time to reach the peer before
    // the list is checked.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(ServicesOpsTest, AMessageReachesTheServiceWithoutTheAccount) {
    std::vector<bool> results;
    hub->SendUserMessage("General message", "Hello", [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Settle());
    desk->Fault("message", {.status = 500, .body = "<html></html>"});
    hub->SendUserMessage("General message", "Again", [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Settle());
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_THAT(desk->Messages(), ElementsAre(std::pair<std::string, std::string>("General message", "Hello")));
    // The operation, the subject and the text make three; a user or password field would raise the
    // count.
    EXPECT_EQ(peer->Requests()[0].fields.size(), 3u);
}

TEST_F(ServicesOpsTest, AProfileTravelsByPinOnceAndOnlyFromThisVersion) {
    // Capturing starts before the export, so the check at the end covers the lines of the whole
    // exchange.
    LogCapture log;
    Profile& profile = Profile::instance();
    profile.coin = 4321;
    std::optional<std::string> pin;
    hub->ExportProfile([&](std::optional<std::string> got) { pin = std::move(got); });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->size(), 6u);
    // The changed value makes the import visible: 4321 can only return from the service.
    profile.coin = 1;

    std::vector<std::pair<Import, std::string>> results;
    const auto import = [&](const std::string& typed) {
        hub->ImportProfile(typed, [&](Import result, std::string text) { results.emplace_back(result, text); });
        // A failed assertion leaves just this lambda, not the test; the missing entry then shows
        // up in the comparison of results.
        ASSERT_TRUE(Settle());
    };
    import(*pin);
    EXPECT_EQ(profile.coin, 4321);
    import(*pin); // one use
    // From here on the planted answer decides and the typed pin no longer matters. This envelope
    // names another version and must be refused before its 5 coins are taken.
    desk->Fault("importprofile", {.body = R"({"status":"ok","profile":"{\"appVersion\":\"0.0.1\",\"coin\":5}"})"});
    import("123456");
    desk->Fault("importprofile", {.body = R"({"status":"ok","profile":""})"});
    import("123456");
    desk->Fault("importprofile", {.body = R"({"status":"er1"})"});
    import("123456");
    desk->Fault("importprofile", {.status = 500, .body = "<html></html>"});
    import("123456");
    // The second value is filled for a refused version alone, where it names the version that the
    // envelope came from.
    EXPECT_THAT(results, ElementsAre(std::pair{Import::Imported, std::string()}, std::pair{Import::ErWrongPin, std::string()},
                                     std::pair{Import::ErVersion, std::string("0.0.1")},
                                     std::pair{Import::ErDecode, std::string()}, std::pair{Import::ErAuth, std::string()},
                                     std::pair{Import::ErUnknown, std::string()}));
    // None of the refused imports touched the profile.
    EXPECT_EQ(profile.coin, 4321);
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(*pin), std::string::npos) << line;
        EXPECT_EQ(line.find("p1"), std::string::npos) << line;
    }
}

TEST_F(ServicesOpsTest, AnImportedEnvelopesOutOfRangeEnumerationsKeepTheirDefaults) {
    Profile& profile = Profile::instance();
    profile.gender = Profile::GenderType::Female;
    // The envelope is a JSON text inside a JSON answer, hence the escaped quotes. It must name the
    // running version, or the import would end as ErVersion before the enumerations were looked
    // at.
    desk->Fault("importprofile", {.body = Json::Value{{"status", "ok"},
                                                      {"profile", "{\"appVersion\":\"" + std::string(Build::Version()) +
                                                                      "\",\"coin\":9,\"gender\":99,\"speaker\":-4}"}}
                                               .dump()});
    // Starts from a failure value, so Imported proves that the callback ran.
    Import result = Import::ErUnknown;
    hub->ImportProfile("123456", [&](Import got, std::string) { result = got; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(result, Import::Imported);
    EXPECT_EQ(profile.coin, 9);
    // 99 and -4 fall back to the values of a default-built envelope, while the valid coin value
    // beside them is still taken.
    EXPECT_EQ(profile.gender, ExportPorfileEnvelope{}.gender);
    EXPECT_EQ(profile.speaker, ExportPorfileEnvelope{}.speaker);
}

} // namespace
} // namespace tg::test
