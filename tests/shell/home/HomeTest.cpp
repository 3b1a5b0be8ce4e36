#include "tests/shell/frame/FrameFixture.h"
#include "tests/shell/levelmap/NeighbourRecorder.h"
#include "tests/peer/TestPeer.h"

#include "data/Profile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/HintPopup.h"
#include "shell/home/HomeRank.h"
#include "shell/home/Main.h"
#include "shell/home/MainScene.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/menus/UserMenu.h"
#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/widgets/ButtonAnimated.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tg::test {
namespace {

using Gender = ProfileEnums::GenderType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HomeRankTest, RanksAndTheCardFollowTheLadder) {
    const auto& ladder = Profile::instance().LevelCondtionList; // limits 3, 10, 25, ...
    struct Case {
        int words, rank;
        bool locked;
        int shownWords, shownLevel;
    };
    for (const Case& c : {Case{0, 1, true, 3, 1}, {2, 1, true, 1, 1}, {3, 1, false, 3, 1}, {9, 1, false, 3, 1},
                          {10, 2, false, 10, 2}}) {
        SCOPED_TRACE(c.words);
        const int rank = HomeRank::Of(ladder, c.words);
        EXPECT_EQ(rank, c.rank);
        const HomeRank::Card card = HomeRank::CardOf(ladder, rank, rank, c.words);
        EXPECT_EQ(card.statusKey, "MAIN_YOUR_LEVEL");
        EXPECT_EQ(card.locked, c.locked);
        EXPECT_EQ(card.words, c.shownWords);
        EXPECT_EQ(card.level, c.shownLevel);
        EXPECT_EQ(card.previousVisible, rank > 1);
    }
    const HomeRank::Card top = HomeRank::CardOf(ladder, 1, 10, 2);
    EXPECT_EQ(top.statusKey, "MAIN_LEVEL");
    EXPECT_FALSE(top.nextVisible);
    EXPECT_TRUE(top.previousVisible);
    EXPECT_EQ(top.nameKey, ladder.back().name);
}

TEST(HomeRankTest, AvatarsAboveTheRankAreLockedAndTintedByDayOnly) {
    EXPECT_EQ(HomeRank::AvatarPath(2, 1, Gender::Female), "Level Avatar/Locked/f/2");
    EXPECT_EQ(HomeRank::AvatarPath(1, 1, Gender::Male), "Level Avatar/Unlocked/m/1");
    EXPECT_EQ(HomeRank::AvatarTint(2, 1, false), Color::Rgba(51, 47, 59));
    EXPECT_EQ(HomeRank::AvatarTint(2, 1, true), Color::Rgba(255, 255, 255));
    EXPECT_EQ(HomeRank::AvatarTint(1, 2, false), Color::Rgba(255, 255, 255));
    EXPECT_NE(HomeRank::AvatarEmoji(5, Gender::Female), HomeRank::AvatarEmoji(5, Gender::Male));
}

TEST(HomeRankTest, ASkillBarOfACourseWithoutLevelsIsEmpty) {
    EXPECT_EQ(HomeRank::SkillFill(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(HomeRank::SkillFill(3, 12), 0.25f);
}

class HomeTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        SceneManager::Get().Register(Main::SceneName, MainScene::Build);
        SceneManager::Get().Register("Settings", [](Scene& s) { SceneObject::CreateRoot(s, "SettingsStandIn"); });
        SceneManager::Get().Register("LevelMap", [](Scene& s) { SceneObject::CreateRoot(s, "LevelMapStandIn"); });
        Profile& profile = Profile::instance();
        profile.DeleteProfileProgress();
        profile.isFirstTimeStart = false;
        profile.crossPromoGateTime = profile.tovrikPromoGateTime = profile.notificationPermissionGateTime = 0;
        for (const char* name : {Main::BasicTutorialName, LevelMap::ManageNotificationsTutorialName})
            profile.MarkTutorialAsCompleted(name);
    }
    void TearDown() override {
        HttpClient::Get().CancelAll();
        FrameFixture::TearDown();
    }
    // Remote values as the start-up registers and fetches them.
    void UseRemote(const std::string& json) {
        WriteData("remote_config.json", json);
        auto& config = UniversalAnalytics::UniversalFirebaseRemoteConfig::instance();
        config.SetDefaultsAsync(RemoteConfigDefaults::Table(), {});
        bool active = false;
        config.FetchAsync(std::chrono::milliseconds(0), [&] { config.ActivateAsync([&](bool) { active = true; }); });
        // The service reads on a worker: frames until its answer is delivered.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!active && std::chrono::steady_clock::now() < until) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(active);
    }
    // Frames while the web client has transfers, as the program polls it.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (HttpClient::Get().Busy() && std::chrono::steady_clock::now() < until) {
            HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Ticks(2);
    }
    // An open gate: armed, with its time past.
    std::int64_t OpenGate() const { return clock->LocalTicks() - 1; }
    void Visit() {
        SceneManager::Get().LoadScene(Main::SceneName);
        Ticks(30);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    void Press(double millisecondsAfterPrevious) {
        clock->AdvanceSeconds(millisecondsAfterPrevious / 1000);
        Input::KeyDown(Key::Escape);
        Frame();
        Input::KeyUp(Key::Escape);
        Frame();
    }
    NeighbourRecorder recorder;
    Main& main() { return *scene().Find("Canvas/Main")->GetComponent<Main>(); }
    std::string ActiveName() { return SceneManager::Get().ActiveScene().Name(); }
    void Click(const Ref<ButtonAnimated>& button) {
        button->onClick.Invoke();
        Ticks(90);
    }
};

TEST_F(HomeTest, ANewLearnerIsSentToTheSetupUntilItEnds) {
    Profile::instance().isFirstTimeStart = true;
    Visit();
    Ticks(60);
    ASSERT_EQ(ActiveName(), "Settings");
    // What the setup's start button does.
    Profile::instance().isFirstTimeStart = false;
    SceneManager::Get().LoadScene(Main::SceneName);
    Ticks(120);
    EXPECT_EQ(ActiveName(), "Main");
    EXPECT_FALSE(Profile::instance().isFirstTimeStart);
}

TEST_F(HomeTest, TheRankCardBrowsesAndTheSkillButtonsOpenTheirMaps) {
    Visit();
    Main& home = main();
    EXPECT_EQ(home.userLevel, 1);
    EXPECT_EQ(home.avatarPath, "Level Avatar/Unlocked/f/1");
    EXPECT_FALSE(home.previousButton->Owner().ActiveSelf());
    home.ShowNextLevel();
    home.ShowNextLevel(); // the first slide completes at once
    EXPECT_EQ(home.visibleLevel, 3);
    EXPECT_EQ(home.avatarPath, "Level Avatar/Locked/f/3");
    Ticks(40);
    EXPECT_TRUE(home.avatarImage->Owner().ActiveSelf());
    EXPECT_FALSE(home.tmpAvatarImage->Owner().ActiveSelf());
    EXPECT_EQ(home.avatarImage->color, Color::Rgba(51, 47, 59));
    EXPECT_TRUE(home.previousButton->Owner().ActiveSelf());

    Click(home.skillButtons[1]);
    EXPECT_EQ(LevelMap::skill, ProfileEnums::SkillType::Listen);
    EXPECT_EQ(ActiveName(), "LevelMap");
}

TEST_F(HomeTest, OneBackPressShowsTheToastAndADoublePressLeaves) {
    Visit();
    Press(1000);
    ASSERT_TRUE(HintPopup::instance);
    EXPECT_EQ(HintPopup::instance->hintText->text, LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
    EXPECT_FALSE(Engine::Get().QuitRequested());
    Press(500);
    EXPECT_FALSE(Engine::Get().QuitRequested()) << "500 ms is a new single press";
    Press(499);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(HomeTest, TheGatedPromptsShowInOrderOnceAndLockTheirGates) {
    UseRemote("{}"); // the built-in repeat minutes
    Profile& profile = Profile::instance();
    profile.crossPromoGateTime = profile.notificationPermissionGateTime = OpenGate(); // the banner's gate is not armed
    Visit();
    EXPECT_THAT(recorder.calls, ElementsAre("CrossPromoPopup", "NotificationPopup"));
    const auto now = clock->LocalTicks();
    EXPECT_GT(profile.crossPromoGateTime, now + ticks::FromSeconds(14399 * 60.0));
    EXPECT_GT(profile.notificationPermissionGateTime, now + ticks::FromSeconds(4319 * 60.0));
    EXPECT_EQ(profile.tovrikPromoGateTime, 0);
    recorder.calls.clear();
    Visit();
    EXPECT_THAT(recorder.calls, IsEmpty());
}

TEST_F(HomeTest, TheTopBarBackOpensTheCrossPromotionAndTheAlphabetShortcutFollowsTheLanguage) {
    using Language = Dictionary::LanguageType;
    for (const Language listed : {Language::English, Language::Russian}) {
        Neighbours::AlphabetSupportedLanguageList = [listed] { return std::vector<Language>{listed}; };
        Visit();
        Main& home = main();
        EXPECT_EQ(home.quickAlphabetButton->Owner().ActiveSelf(), listed == Language::English);
    }
    main().quickAlphabetButton->onClick.Invoke();
    UserMenu::instance->OnBackButtonClick.Invoke();
    EXPECT_THAT(recorder.calls, ElementsAre("AlphabetLessonPopup Learn", "CrossPromoPopup"));
    Neighbours::AlphabetSupportedLanguageList = nullptr;
}

TEST_F(HomeTest, ClosingTheHomeTutorialCompletesWhatTheRemoteValueNames) {
    const std::vector<const char*> names = {"basic", "lesson exam", "start lesson", "start exam", "lesson",
                                            "cancel lesson", "exam", "how to finish", "repeat audio"};
    for (const auto& [closeAll, completed] : std::vector<std::pair<std::string, std::size_t>>{
             {"all", 9}, {"interface", 4}, {"none", 1}}) {
        SCOPED_TRACE(closeAll);
        Profile& profile = Profile::instance();
        for (const char* name : names) profile.MarkTutorialAsIncomplete(name);
        UseRemote(R"({"close_all_tutorial": ")" + closeAll + R"("})");
        Visit();
        ASSERT_TRUE(main().basicTutorialCopy);
        main().basicTutorialCopy->CloseTutorial();
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(profile.IsTutorialCompleted(names[i]), i < completed) << names[i];
    }
}

// The banner of the learner's interface language: downloaded while no file
// is kept, shown from the file on a later visit, and a file or a reply that
// is no picture is never shown and leaves nothing behind.
TEST_F(HomeTest, TheBannerIsDownloadedOnceShownLaterAndABrokenOneIsFetchedAgain) {
    const auto png = Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    ASSERT_TRUE(png);
    const std::string picture(png->begin(), png->end());
    test::TestPeer peer;
    const std::filesystem::path banner = DataFolder::File("promo_en.png");
    Profile& profile = Profile::instance();
    profile.language = Dictionary::LanguageType::English;
    // A visit with the banner at url, or else at a fresh path of the stand-in with that reply.
    int paths = 0;
    const auto visitWith = [&](std::string url, test::TestPeer::Reply reply) {
        if (url.empty()) {
            const std::string path = "/promo" + std::to_string(++paths) + ".png";
            peer.Script(path, std::move(reply));
            url = peer.BaseUrl() + path;
        }
        UseRemote(R"({"auto_sync_frequency": 0, "tovrik_promo_banners": " ru|https://127.0.0.1:1/ru.png ;  en|)" + url +
                  R"( ;broken"})");
        profile.tovrikPromoGateTime = OpenGate();
        recorder.calls.clear();
        Visit();
        Settle();
    };

    visitWith("", {.body = picture, .contentType = "image/png"});
    EXPECT_THAT(recorder.calls, IsEmpty());
    std::ifstream in(banner, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);
    EXPECT_LT(profile.tovrikPromoGateTime, clock->LocalTicks()) << "the gate stays open";

    const std::int64_t before = clock->LocalTicks();
    recorder.calls.clear();
    Visit();
    EXPECT_THAT(recorder.calls, ElementsAre("TovrikPromoPopup banner"));
    EXPECT_GT(profile.tovrikPromoGateTime, before + ticks::FromSeconds(4319 * 60.0));
    const std::size_t requests = peer.Requests().size();

    std::ofstream(banner) << "no picture";
    visitWith("", {.body = picture});
    EXPECT_THAT(recorder.calls, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(banner)) << "deleted, so that a later visit fetches it";
    EXPECT_EQ(peer.Requests().size(), requests);

    const std::vector<std::pair<std::string, test::TestPeer::Reply>> refused = {
        {"", {.status = 500, .body = picture}},
        {"", {.body = "<html>moved</html>"}},
        {"file://" + banner.string(), {}},
        {"http://example.org/promo.png", {}},
    };
    for (const auto& [url, reply] : refused) {
        SCOPED_TRACE(url);
        visitWith(url, reply);
        EXPECT_FALSE(std::filesystem::exists(banner));
    }
}

} // namespace
} // namespace tg::test
