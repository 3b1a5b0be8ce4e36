#include "EngineFixture.h"

#include "platform/engine/Tween.h"

namespace tg::test {
namespace {

// Starts a tween of an outside value in its first Update and notes what LateUpdate sees.
class Mover : public Component {
public:
    Mover(float& value, float& seen, int& kills) : value_(value), seen_(seen), kills_(kills) {}

    void Update() override {
        if (tween) return;
        tween = Tween::To<float>(
                    this, [this] { return value_; }, [this](float v) { value_ = v; }, 1.f, 0.5f)
                    ->SetEase(Ease::Linear)
                    ->OnKill([&kills = kills_] { ++kills; });
    }
    void LateUpdate() override { seen_ = value_; }

    TweenHandle tween;

private:
    float& value_;
    float& seen_;
    int& kills_;
};

using TweenEngineTest = EngineFixture;

TEST_F(TweenEngineTest, TweensRunAfterUpdateWithTheFramesDeltaAndDieWithTheirObject) {
    float value = 0, seen = 0;
    int kills = 0;
    SceneObject& object = SceneObject::CreateRoot(scene(), "Mover");
    TweenHandle tween;
    {
        Mover& mover = object.AddComponent<Mover>(value, seen, kills);
        Frames();
        tween = mover.tween;
    }
    EXPECT_FLOAT_EQ(seen, (1.f / 60) / 0.5f); // made in Update, moved in the same frame before LateUpdate

    Destroy(object); // at the end of the next frame
    Frames();
    const float last = value;
    EXPECT_GT(last, seen);
    Frames(60);
    EXPECT_EQ(value, last);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(kills, 0);
}

} // namespace
} // namespace tg::test
