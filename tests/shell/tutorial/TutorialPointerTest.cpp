/*
 * Checks how a pointer takes over its target's place, and its size if asked, and how it then
 * animates. Directions run through moveSequence and the finger's pulse through fingerSequence.
 * Tests set the pointer's fields first and then call PointToObject, which applies them and starts
 * the loop; frames of 1/60 s move it on. Target and pointer sit under different roots, so
 * positions are compared in world coordinates.
 */
#include "TutorialFixture.h"

#include "shell/tutorial/TutorialPointer.h"

namespace tg::test {
namespace {

using Type = TutorialPointer::PointerAnimationType;

// Copies both arguments into locals so that each is evaluated once, and allows 0.01 per axis. A
// braced value with a comma would be split into two macro arguments, hence Vector2(1, 1) with
// parentheses in the calls.
#define EXPECT_VEC(actual, expected)                    \
    do {                                                \
        const Vector2 a_ = (actual), e_ = (expected);   \
        EXPECT_NEAR(a_.x, e_.x, 1e-2);                  \
        EXPECT_NEAR(a_.y, e_.y, 1e-2);                  \
    } while (0)

class TutorialPointerTest : public TutorialFixture {
protected:
    // A 100 x 60 pointer in a step at the screen's centre, and targets of
    // 160 x 90 inside a panel elsewhere.
    void SetUp() override {
        TutorialFixture::SetUp();
        SceneObject& panel = Child(Root("Screen"), "Panel", {-200, 300}, {600, 600});
        target = &Child(panel, "Target", {50, -40}, {160, 90});
        other = &Child(panel, "Other", {-100, 100}, {160, 90});
        pointer = &Child(Root("Step"), "Pointer", {}, {100, 60}).AddComponent<TutorialPointer>();
        Frame(); // its start
    }
    Vector2 Position() const { return pointer->Transform().WorldPosition(); }
    Vector2 Size() const { return pointer->Transform().Size(); }
    Vector2 Scale() const { return pointer->Transform().localScale; }

    // The screen's centre plus the panel's and the child's offsets: the target is at (390, 1220),
    // the other at (240, 1360).
    static constexpr Vector2 kTargetAt{540 - 200 + 50, 960 + 300 - 40};
    static constexpr Vector2 kOtherAt{540 - 200 - 100, 960 + 300 + 100};
    SceneObject* target = nullptr;
    SceneObject* other = nullptr;
    TutorialPointer* pointer = nullptr;
};

TEST_F(TutorialPointerTest, MovesOntoItsTargetAndWrapsItWithThePaddings) {
    // Padding counts on both sides: 10 horizontally makes 160 + 2 * 10 = 180, and 5 vertically
    // makes 90 + 2 * 5 = 100.
    const struct {
        bool wrap;
        float horizontal, vertical;
        Vector2 size;
    } cases[] = {
        {false, 10, 10, {100, 60}}, // keeps its own size
        {true, 0, 0, {160, 90}},    // the target's exact size
        {true, 10, 0, {180, 90}},
        {true, 10, 5, {180, 100}},
        {true, -10, 0, {160, 90}}, // negative paddings alone change nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wrap << " " << c.horizontal << " " << c.vertical);
        // Restores the pointer's own size, which a wrapping case before it would have changed.
        pointer->Transform().sizeDelta = {100, 60};
        pointer->wrapPointToObject = c.wrap;
        pointer->wrapHorizontalPadding = c.horizontal;
        pointer->wrapVerticalPadding = c.vertical;
        pointer->PointToObject(target);
        EXPECT_EQ(pointer->pointToObject, Ref<SceneObject>(target));
        EXPECT_VEC(Position(), kTargetAt);
        EXPECT_VEC(Size(), c.size);
    }
}

TEST_F(TutorialPointerTest, ADirectionLoopsOutByHalfItsSizeAndBackWithoutEnd) {
    const struct {
        Type type;
        Vector2 factor;
    } cases[] = {{Type::Left, {0.5f, 0}},       {Type::Up, {0, -0.5f}},         {Type::Right, {-0.5f, 0}},
                 {Type::Down, {0, 0.5f}},       {Type::UpLeft, {0.5f, -0.5f}},  {Type::UpRight, {-0.5f, -0.5f}},
                 {Type::DownLeft, {0.5f, 0.5f}}, {Type::DownRight, {-0.5f, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        pointer->type = c.type;
        pointer->PointToObject(target);
        // The pointer draws back against the direction it points in, by half its own size: Down
        // moves it 60 / 2 = 30 up, UpLeft moves it 50 right and 30 down.
        const Vector2 out = kTargetAt + c.factor.Scale({100, 60});
        Seconds(1.0);
        EXPECT_VEC(Position(), out);
        Seconds(0.5);
        EXPECT_VEC(Position(), kTargetAt);
        // At 2.5 s the pointer is out again, which shows that the 1.5 s loop has started its
        // second round.
        Seconds(1.0);
        EXPECT_VEC(Position(), out);
        EXPECT_EQ(pointer->fingerSequence, nullptr);
    }
}

TEST_F(TutorialPointerTest, NoneAndFingerNeverMoveAndTheFingerPulses) {
    for (Type type : {Type::None, Type::Finger}) {
        SCOPED_TRACE(static_cast<int>(type));
        pointer->type = type;
        pointer->PointToObject(target);
        EXPECT_EQ(pointer->moveSequence, nullptr);
        float least = 1, most = 1;
        for (int frame = 1; frame <= 150; ++frame) {
            Frame();
            EXPECT_VEC(Position(), kTargetAt);
            EXPECT_FLOAT_EQ(Scale().x, Scale().y);
            least = std::min(least, Scale().x);
            most = std::max(most, Scale().x);
            // The pulse shrinks to 0.8 in 60 frames and is back at 1 by frame 90. Frame 150 is 60
            // frames into the second round, so it is at 0.8 again.
            if (type == Type::Finger && (frame == 60 || frame == 150)) {
                EXPECT_NEAR(Scale().x, 0.8f, 1e-3);
            }
            if (type == Type::Finger && frame == 90) {
                EXPECT_NEAR(Scale().x, 1.0f, 1e-3);
            }
        }
        // With None the scale must never leave 1; the finger gets a small allowance below 0.8 for
        // rounding.
        EXPECT_GE(least, type == Type::None ? 1.0f : 0.8f - 1e-4f);
        EXPECT_LE(most, 1.0f);
    }
}

TEST_F(TutorialPointerTest, PointingAgainCompletesTheRunningLoopsFirst) {
    for (Type type : {Type::Finger, Type::Down}) {
        SCOPED_TRACE(static_cast<int>(type));
        pointer->type = type;
        pointer->PointToObject(target);
        Seconds(0.5);
        // Keeps a handle to the old loop before pointing again, so that it can still be asked
        // whether it has ended.
        const TweenHandle running = type == Type::Finger ? pointer->fingerSequence : pointer->moveSequence;
        pointer->PointToObject(other);
        EXPECT_FALSE(running->IsActive());
        // Half a second in, the old loop is part way through its pulse or its move. Neither the
        // reduced scale nor the offset may carry over to the new target.
        EXPECT_VEC(Scale(), Vector2(1, 1));
        EXPECT_VEC(Position(), kOtherAt);
        Seconds(1.0);
        EXPECT_VEC(Position(), type == Type::Down ? kOtherAt + Vector2(0, 30) : kOtherAt);
    }
}

} // namespace
} // namespace tg::test
