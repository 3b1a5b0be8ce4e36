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
