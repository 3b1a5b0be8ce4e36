#include "FrameFixture.h"

#include "platform/engine/SceneObject.h"
#include "shell/frame/Singleton.h"

namespace tg::test {
namespace {

class Keeper : public Singleton<Keeper> {};

class SingletonTest : public FrameFixture {
protected:
    // Scene data sets the flag before the object first activates.
    Keeper& Make(bool persistent) {
        SceneObject& object = SceneObject::CreateRoot(scene(), "Keeper");
        object.SetActive(false);
        Keeper& keeper = object.AddComponent<Keeper>();
        keeper.isPersistant = persistent;
        object.SetActive(true);
        return keeper;
    }
};

TEST_F(SingletonTest, APersistentDuplicateDestroysItself) {
    Keeper& first = Make(true);
    Keeper& second = Make(true);
    Ref<Keeper> duplicate(second);
    Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::instance.Get(), &first);
    SceneManager::Get().Register("Next", [](Scene&) {});
    SceneManager::Get().LoadScene("Next");
    Frame();
    EXPECT_EQ(Keeper::instance.Get(), &first); // kept across the change
}

TEST_F(SingletonTest, TheNewestSceneBoundOneWins) {
    Make(false);
    Keeper& second = Make(false);
    Frame();
    EXPECT_EQ(Keeper::instance.Get(), &second);
}

} // namespace
} // namespace tg::test
