#include "EngineFixture.h"

#include "platform/engine/Ref.h"

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

namespace {
// Keeps itself across scenes, and a second copy can see the first.
struct Keeper : Component {
    static inline Ref<Keeper> instance;
    bool duplicate = false;
    void Awake() override {
        if (instance) {
            duplicate = true;
            Destroy(Owner());
            return;
        }
        instance = this;
        DontDestroyOnLoad(Owner());
    }
};
} // namespace

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& scenes = SceneManager::Get();
        scenes.Register("One", [this](Scene& s) {
            log.push_back("build One");
            SceneObject::CreateRoot(s, "OneRoot").AddComponent<Recorder>(log, "one");
            SceneObject::CreateRoot(s, "Keeper").AddComponent<Keeper>();
        });
        scenes.Register("Two", [this](Scene& s) {
            log.push_back("build Two");
            SceneObject::CreateRoot(s, "TwoRoot").AddComponent<Recorder>(log, "two");
        });
        scenes.activeSceneChanged.Add([this](const std::string& from, const std::string& to) {
            log.push_back("changed " + from + "->" + to);
        });
    }
};

TEST_F(SceneManagerTest, OldSceneIsDestroyedBeforeTheNewOneIsBuilt) {
    SceneManager::Get().LoadScene("One");
    Frames();
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "One");
    log.clear();
    SceneManager::Get().LoadScene("Two");
    Frames();
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 6),
                ElementsAre("one.OnDisable", "one.OnDestroy", "build Two", "two.Awake", "two.OnEnable", "changed One->Two"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    SceneManager::Get().LoadScene("One");
    Frames();
    auto load = SceneManager::Get().LoadSceneAsync("Two");
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0.f);
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "One");
    load->allowSceneActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Two");
}

TEST_F(SceneManagerTest, KeptObjectSurvivesAndASecondCopyDetectsTheFirst) {
    SceneManager::Get().LoadScene("One");
    Frames();
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    SceneManager::Get().LoadScene("Two");
    Frames();
    EXPECT_TRUE(first);
    SceneManager::Get().LoadScene("One"); // builds a second Keeper, which leaves
    Frames();
    EXPECT_EQ(Keeper::instance.Get(), first.Get());
    EXPECT_EQ(SceneManager::Get().PersistentScene().Roots().size(), 1u);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Find("Keeper"), nullptr);
    Keeper::instance = nullptr;
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNotACrash) {
    auto load = SceneManager::Get().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(load->isDone);
    Frames();
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "");
}

TEST_F(SceneManagerTest, AnObjectMovedOutWhileTheSceneEndsSurvivesWhole) {
    SceneObject& holder = SceneObject::CreateRoot(SceneManager::Get().PersistentScene(), "Holder");
    SceneManager::Get().LoadScene("One");
    Frames();
    SceneObject* row = SceneManager::Get().ActiveScene().Find("OneRoot");
    Ref<Recorder> recorder = row->GetComponent<Recorder>();
    // Everything of the old scene is still alive and not yet destroying here.
    const auto handle = SceneManager::Get().activeSceneEnding.Add([&](const std::string& name) {
        log.push_back("ending " + name);
        EXPECT_FALSE(row->IsDestroying());
        row->SetParent(&holder);
    });
    log.clear();
    SceneManager::Get().LoadScene("Two");
    Frames();
    SceneManager::Get().activeSceneEnding.Remove(handle);
    EXPECT_EQ(log.front(), "ending One");
    EXPECT_TRUE(recorder);
    EXPECT_FALSE(recorder->Owner().IsDestroying());
    EXPECT_EQ(holder.Find("OneRoot"), &recorder->Owner());
}

namespace {
// Makes a new root in the scene being torn down, from its OnDestroy.
struct LateSpawner : Component {
    std::vector<std::string>& log;
    explicit LateSpawner(std::vector<std::string>& l) : log(l) {}
    void OnDestroy() override {
        for (int i = 0; i < 8; ++i) // enough to move the roots' storage
            SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Late").AddComponent<Recorder>(log, "late");
    }
};
} // namespace

TEST_F(SceneManagerTest, RootsMadeDuringTheTeardownGoWithTheOldScene) {
    SceneManager::Get().Register("Spawning", [this](Scene& s) {
        SceneObject::CreateRoot(s, "Spawner").AddComponent<LateSpawner>(log);
    });
    SceneManager::Get().LoadScene("Spawning");
    Frames();
    log.clear();
    SceneManager::Get().LoadScene("Two");
    Frames();
    const auto built = std::find(log.begin(), log.end(), "build Two");
    ASSERT_NE(built, log.end());
    EXPECT_EQ(std::count(log.begin(), built, "late.OnDestroy"), 8);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Find("Late"), nullptr);
}

// A load asked for while a scene activates waits for the next frame, so every
// scene gets its Start, and every handle ends done.
TEST_F(SceneManagerTest, LoadRequestedDuringAnActivationStartsInTheNextFrame) {
    enum class From { Builder, OnDestroy, Listener };
    struct Requester : Component {
        std::function<void()> onDestroy;
        void OnDestroy() override { if (onDestroy) onDestroy(); }
    };
    for (From from : {From::Builder, From::OnDestroy, From::Listener}) {
        SCOPED_TRACE(static_cast<int>(from));
        std::vector<std::shared_ptr<SceneLoad>> loads;
        auto request = [&loads] { loads.push_back(SceneManager::Get().LoadSceneAsync("Two")); };
        SceneManager::Get().Register("Three", [&](Scene& s) {
            auto& r = SceneObject::CreateRoot(s, "ThreeRoot").AddComponent<Requester>();
            SceneObject::CreateRoot(s, "Log").AddComponent<Recorder>(log, "three");
            if (from == From::Builder) request();
            if (from == From::OnDestroy) r.onDestroy = request;
        });
        const auto listener = SceneManager::Get().activeSceneChanged.Add([&](const std::string&, const std::string& to) {
            if (from == From::Listener && to == "Three") request();
        });
        SceneManager::Get().LoadScene("Three");
        Frames();
        if (from == From::OnDestroy) SceneManager::Get().LoadScene("One"); // tears Three down
        Frames(3);
        SceneManager::Get().activeSceneChanged.Remove(listener);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_TRUE(loads[0]->isDone);
        EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Two");
        EXPECT_EQ(std::count(log.begin(), log.end(), "three.Start"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "one.Start"), std::count(log.begin(), log.end(), "build One"));
        log.clear();
    }
}

TEST_F(SceneManagerTest, BuilderLoadingItsOwnSceneBuildsOncePerFrame) {
    int builds = 0;
    SceneManager::Get().Register("Again", [&builds](Scene&) {
        ++builds;
        SceneManager::Get().LoadScene("Again");
    });
    SceneManager::Get().LoadScene("Again");
    Frames(3);
    EXPECT_EQ(builds, 3);
}

// Only the old scene's objects are flushed before the builder; a destroy of a
// kept object waits for the end of the frame, like any other.
TEST_F(SceneManagerTest, DestroyOfAKeptObjectInTheSwitchFrameWaitsForTheFrameEnd) {
    struct LeavesOnUnfocus : Recorder {
        using Recorder::Recorder;
        void OnApplicationFocus(bool focused) override {
            if (!focused) Destroy(Owner());
        }
    };
    SceneManager::Get().LoadScene("One");
    Frames();
    SceneObject& kept = SceneObject::CreateRoot(scene(), "Kept");
    kept.AddComponent<LeavesOnUnfocus>(log, "kept");
    DontDestroyOnLoad(kept);
    Frames();
    log.clear();
    Engine::Get().NotifyFocus(false);
    SceneManager::Get().LoadScene("Two");
    Frames();
    const auto built = std::find(log.begin(), log.end(), "build Two");
    const auto gone = std::find(log.begin(), log.end(), "kept.OnDestroy");
    ASSERT_NE(gone, log.end());
    EXPECT_LT(built, gone);
}
