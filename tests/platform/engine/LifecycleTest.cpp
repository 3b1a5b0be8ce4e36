#include "EngineFixture.h"

#include "platform/engine/Ref.h"

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

using LifecycleTest = EngineFixture;

TEST_F(LifecycleTest, AwakeAtCreationStartOnceBeforeFirstUpdate) {
    SceneObject& o = SceneObject::CreateRoot(scene(), "A");
    o.AddComponent<Recorder>(log);
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable"));
    Frames(2);
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update",
                                 "r.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivation) {
    SceneObject& parent = SceneObject::CreateRoot(scene(), "P");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create(parent, "C");
    child.AddComponent<Recorder>(log);
    Frames();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable"));
    parent.SetActive(false);
    parent.SetActive(true);
    Frames();
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update",
                                 "r.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject& o = SceneObject::CreateRoot(scene(), "A");
    auto& r = o.AddComponent<Recorder>(log);
    SceneObject& child = SceneObject::Create(o, "B");
    Ref<SceneObject> ref(o), childRef(child);
    Ref<Recorder> componentRef(r);
    Frames();
    log.clear();

    struct Killer : Component {
        SceneObject* victim;
        explicit Killer(SceneObject* v) : victim(v) {}
        void Update() override { Destroy(*victim); }
    };
    SceneObject::CreateRoot(scene(), "K").AddComponent<Killer>(&o);
    Frames(); // Killer starts and destroys in its first Update
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_THAT(log, ElementsAre("r.Update", "r.OnDisable", "r.OnDestroy"));
    EXPECT_EQ(scene().Find("A"), nullptr);
}

TEST_F(LifecycleTest, RefReadsPresentUntilTheFrameEnds) {
    SceneObject& o = SceneObject::CreateRoot(scene(), "A");
    Ref<SceneObject> ref(o);
    Destroy(o);
    EXPECT_TRUE(ref); // still in memory during this frame
    Frames();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ThrowingUpdateIsReportedAndTheLoopGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    SceneObject::CreateRoot(scene(), "T").AddComponent<Thrower>();
    SceneObject::CreateRoot(scene(), "A").AddComponent<Recorder>(log);
    Frames(2);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], "T (Thrower):Update(): boom");
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2);
}

TEST_F(LifecycleTest, FocusChangesReachActiveComponentsAtTheStartOfTheNextFrame) {
    SceneObject::CreateRoot(scene(), "A").AddComponent<Recorder>(log);
    Frames();
    log.clear();
    Engine::Get().NotifyFocus(false);
    EXPECT_TRUE(log.empty());
    Frames();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "r.Unfocus");
}

TEST_F(LifecycleTest, ComponentTextFormAndFindByPath) {
    SceneObject& root = SceneObject::CreateRoot(scene(), "Canvas");
    SceneObject& panel = SceneObject::Create(root, "Panel");
    SceneObject& ok = SceneObject::Create(panel, "Ok");
    auto& r = ok.AddComponent<Recorder>(log);
    EXPECT_EQ(r.ToString(), "Ok (Recorder)");
    EXPECT_EQ(scene().Find("Canvas/Panel/Ok"), &ok);
    EXPECT_EQ(scene().Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(ok.Path(), "Canvas/Panel/Ok");
    ok.SetTag("PopupLayer");
    EXPECT_EQ(scene().FindWithTag("PopupLayer").size(), 1u);
}

TEST_F(LifecycleTest, SiblingOrder) {
    SceneObject& root = SceneObject::CreateRoot(scene(), "R");
    SceneObject& a = SceneObject::Create(root, "a");
    SceneObject::Create(root, "b");
    SceneObject::Create(root, "c");
    a.SetAsLastSibling();
    EXPECT_EQ(root.Child(2).Name(), "a");
    EXPECT_EQ(a.SiblingIndex(), 2);
    a.SetAsFirstSibling();
    EXPECT_EQ(root.Child(0).Name(), "a");
}

namespace {
// The object-pool pattern: a pooled object goes back to its pool when switched off.
struct Pooled : Recorder {
    SceneObject* pool;
    Pooled(std::vector<std::string>& log, SceneObject& p) : Recorder(log, "a"), pool(&p) {}
    void OnDisable() override {
        Recorder::OnDisable();
        if (Owner().Parent() != pool) Owner().SetParent(pool);
    }
};

// A parent P over a pooled child A and a plain sibling B, and the pool.
struct PoolScene {
    SceneObject& pool;
    SceneObject& parent;
    SceneObject& a;
    SceneObject& b;
    PoolScene(Scene& scene, std::vector<std::string>& log)
        : pool(SceneObject::CreateRoot(scene, "Pool")), parent(SceneObject::CreateRoot(scene, "P")),
          a(SceneObject::Create(parent, "A")), b(SceneObject::Create(parent, "B")) {
        a.AddComponent<Pooled>(log, pool);
        b.AddComponent<Recorder>(log, "b");
    }
};

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}
} // namespace

TEST_F(LifecycleTest, DeactivationReachesEverySiblingWhenOneLeavesOnTheWay) {
    PoolScene s(scene(), log);
    Frames();
    log.clear();
    s.parent.SetActive(false);
    EXPECT_FALSE(s.b.ActiveInHierarchy());
    EXPECT_TRUE(Contains(log, "b.OnDisable"));
    EXPECT_EQ(s.a.Parent(), &s.pool);
    EXPECT_TRUE(s.a.ActiveInHierarchy());
}

// Whether the pooled child leaves during the flush (its OnDisable) or before it
// (moved by code in the frame of the Destroy), it stays a live, updated object.
TEST_F(LifecycleTest, ChildLeavingADestroyedParentLivesOn) {
    for (bool movedBeforeFlush : {false, true}) {
        SCOPED_TRACE(movedBeforeFlush ? "moved before the flush" : "leaves in OnDisable");
        log.clear();
        PoolScene s(scene(), log);
        Ref<SceneObject> a(s.a), b(s.b), parent(s.parent);
        Frames();
        Destroy(s.parent);
        if (movedBeforeFlush) s.a.SetParent(&s.pool);
        Frames();
        EXPECT_FALSE(parent);
        EXPECT_FALSE(b);
        EXPECT_TRUE(Contains(log, "b.OnDestroy"));
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->IsDestroying());
        EXPECT_FALSE(Contains(log, "a.OnDestroy"));
        EXPECT_EQ(scene().Find("Pool/A"), a.Get());
        log.clear();
        Frames();
        EXPECT_TRUE(Contains(log, "a.Update"));
        Destroy(s.pool);
        Frames();
    }
}
