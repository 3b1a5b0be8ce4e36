#include "TweenFixture.h"

#include "platform/core/Geometry.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace tg::test {
namespace {

using ::testing::ElementsAre;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, StartsFromTheValueReadAfterTheDelayAndEndsAtTheEnd) {
    float v = 0;
    TweenHandle tween = Value(v, 10, 1)->SetDelay(0.5f);
    Frame(0.25f);
    EXPECT_EQ(v, 0);
    v = 4; // changed while the tween waits: it starts from here
    Frame(0.5f); // the quarter second past the delay counts
    EXPECT_FLOAT_EQ(v, 5.5f);
    EXPECT_TRUE(tween->IsActive());
    Frame(0.75f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TweensVectorsAndColoursWithTheDefaultOutQuad) {
    TweenTarget target;
    Vector2 position{0, 0};
    Color colour = Color::Black();
    Tween::To(&target, [&] { return position; }, [&](Vector2 p) { position = p; }, Vector2{8, -4}, 2);
    Tween::To(&target, [&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 2);
    Frame(1);
    EXPECT_EQ(position, (Vector2{6, -3}));
    EXPECT_EQ(colour, (Color{0, 0, 0, 0.25f}));
}

TEST_F(TweenTest, CustomEaseCurve) {
    float v = 0;
    Value(v, 8, 1)->SetEase([](float t) { return t * t * t; });
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, RelativeEndAndFrom) {
    float a = 5, b = 7;
    Value(a, 3, 1)->SetRelative();
    Tween::From<float>(nullptr, [&] { return b; }, [&](float x) { b = x; }, 1.f, 1)->SetEase(Ease::Linear);
    EXPECT_EQ(b, 1); // set at once, so a delay shows the starting value
    Frame(0.5f);
    EXPECT_FLOAT_EQ(b, 4);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 8);
    EXPECT_FLOAT_EQ(b, 7);
}

TEST_F(TweenTest, CompleteRunsTheCompletionBeforeItReturnsKillDoesNot) {
    std::vector<std::string> log;
    auto track = [&log](const TweenHandle& tween, std::string name) {
        tween->OnComplete([&log, name] { log.push_back(name + " complete"); })
            ->OnKill([&log, name] { log.push_back(name + " kill"); });
    };
    float a = 0, b = 0, c = 0;
    TweenHandle completed = Value(a, 10, 1), killed = Value(b, 10, 1), killedComplete = Value(c, 10, 1);
    track(completed, "a");
    track(killed, "b");
    track(killedComplete, "c");
    Frame(0.25f);

    completed->Complete();
    EXPECT_THAT(log, ElementsAre("a complete", "a kill"));
    EXPECT_EQ(a, 10);
    killed->Kill();
    EXPECT_THAT(log, ElementsAre("a complete", "a kill", "b kill"));
    killedComplete->Kill(true);
    EXPECT_THAT(log, ElementsAre("a complete", "a kill", "b kill", "c complete", "c kill"));
    EXPECT_EQ(c, 10);

    // Ended tweens stay safe to call and do nothing.
    for (const TweenHandle& tween : {completed, killed, killedComplete}) {
        EXPECT_FALSE(tween->IsActive());
        tween->Restart();
        tween->Play();
        tween->Complete();
        tween->Kill(true);
    }
    Frame(1);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_FLOAT_EQ(b, 2.5f);
}

TEST_F(TweenTest, CompleteBeforeTheStartReadsTheStartAndRunsOnStart) {
    float v = 3;
    int starts = 0;
    Value(v, 10, 1)->SetDelay(5)->OnStart([&] { ++starts; })->Complete();
    EXPECT_EQ(v, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, CompleteGoesToTheEndOfTheLastLoopOrOfTheCurrentEndlessOne) {
    struct Case {
        LoopType type;
        int loops;
        float playedBefore;
        float expected;
    };
    for (const Case& c : {Case{LoopType::Restart, -1, 1.5f, 10}, Case{LoopType::Yoyo, -1, 1.5f, 0},
                          Case{LoopType::Yoyo, -1, 2.5f, 10}, Case{LoopType::Yoyo, 2, 0, 0},
                          Case{LoopType::Incremental, 3, 0.5f, 30}, Case{LoopType::Incremental, -1, 1.5f, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.loops);
        float v = 0;
        bool completed = false;
        TweenHandle tween = Value(v, 10, 1)->SetLoops(c.loops, c.type)->OnComplete([&] { completed = true; });
        Frame(c.playedBefore);
        tween->Complete();
        EXPECT_FLOAT_EQ(v, c.expected);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> everyHalfSecond;
    };
    for (const Case& c : {Case{LoopType::Restart, {5, 10, 5, 10}}, Case{LoopType::Yoyo, {5, 10, 5, 0}},
                          Case{LoopType::Incremental, {5, 10, 15, 20}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0;
        TweenHandle tween = Value(v, 10, 1)->SetLoops(2, c.type)->OnStepComplete([&] { ++steps; });
        std::vector<float> values;
        std::vector<int> stepCounts;
        for (int i = 0; i < 4; ++i) {
            Frame(0.5f);
            values.push_back(v);
            stepCounts.push_back(steps);
        }
        EXPECT_EQ(values, c.everyHalfSecond);
        EXPECT_THAT(stepCounts, ElementsAre(0, 1, 1, 2));
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, CallbacksRunInOrderAndALongStepCrossesEveryLoop) {
    std::vector<std::string> log;
    float v = 0;
    Value(v, 10, 1)
        ->SetLoops(3)
        ->OnStart([&] { log.push_back("start"); })
        ->OnUpdate([&] { log.push_back("update"); })
        ->OnStepComplete([&] { log.push_back("step"); })
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    Frame(0.5f);
    EXPECT_THAT(log, ElementsAre("start", "update"));
    log.clear();
    Frame(10);
    EXPECT_THAT(log, ElementsAre("step", "step", "update", "step", "complete", "kill"));
    EXPECT_EQ(v, 10);
}

TEST_F(TweenTest, PauseRestartUnscaledTimeAndProgress) {
    float v = 0, real = 0;
    int starts = 0;
    TweenHandle tween = Value(v, 10, 2)->SetLoops(3)->SetDelay(1)->OnStart([&] { ++starts; });
    Value(real, 10, 1)->SetUpdate(true);
    EXPECT_EQ(tween->Duration(), 6);
    EXPECT_EQ(tween->Duration(false), 2);
    TweenManager::Get().Update(0, 0.5f); // paused game time moves only the real-time tween
    EXPECT_EQ(real, 5);
    Frame(3.5f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 2.5f);
    EXPECT_FLOAT_EQ(tween->Elapsed(false), 0.5f);
    EXPECT_EQ(tween->CompletedLoops(), 1);

    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    Frame(1);
    EXPECT_FLOAT_EQ(v, 2.5f);
    tween->Play();
    tween->Restart(); // back to the start value, then the delay again
    EXPECT_EQ(v, 0);
    EXPECT_EQ(tween->Elapsed(), 0);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Value(v, 0, 1)->SetLoops(-1)->Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, ZeroDurationCompletesAtOnceAndEndlessZeroDurationLoopsOncePerUpdate) {
    float a = 0, b = 0;
    int steps = 0;
    TweenHandle once = Value(a, 10, 0);
    Value(b, 10, 0)->SetLoops(-1)->OnStepComplete([&] { ++steps; });
    Frame(0.016f);
    Frame(0.016f);
    EXPECT_EQ(a, 10);
    EXPECT_FALSE(once->IsActive());
    EXPECT_EQ(b, 10);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTargetAndOneWithoutTargetLivesOn) {
    auto target = std::make_unique<TweenTarget>();
    int writes = 0, callbacks = 0;
    float v = 0, free = 0;
    TweenHandle owned = Tween::To<float>(target.get(), [&] { return v; }, [&](float x) {
                               v = x;
                               ++writes;
                           }, 10, 1)
                            ->OnComplete([&] { ++callbacks; })
                            ->OnKill([&] { ++callbacks; });
    TweenHandle other = Value(free, 10, 1);
    Frame(0.5f);
    EXPECT_EQ(writes, 1);

    target.reset();
    owned->Complete(); // its target is gone: nothing runs
    Frame(0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(owned->IsActive());
    Frame(0.25f);
    EXPECT_EQ(free, 10);
    EXPECT_FALSE(other->IsActive());
}

TEST_F(TweenTest, KillAllEndsOnlyTheTweensOfItsTarget) {
    TweenTarget first, second;
    float a = 0, b = 0, c = 0;
    bool completed = false;
    TweenHandle a1 = Value(a, 10, 1, &first), a2 = Value(b, 10, 1, &first);
    TweenHandle b1 = Value(c, 10, 1, &second)->OnComplete([&] { completed = true; });
    TweenManager::Get().KillAll(&first);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_TRUE(b1->IsActive());
    TweenManager::Get().KillAll(&second, true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(c, 10);
    Frame(1);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenTest, KillAllLeavesRunningWhatACompletionStartsOnTheSameTarget) {
    TweenTarget target;
    float a = 0;
    int rounds = 0;
    std::function<void()> round = [&] {
        ++rounds;
        a = 0;
        Value(a, 10, 1, &target)->OnComplete(round);
    };
    round();
    TweenManager::Get().KillAll(&target, true);
    EXPECT_EQ(rounds, 2) << "the first round completed, the second one runs";
    Frame(0.5f);
    EXPECT_EQ(a, 5);
}

TEST_F(TweenTest, FailuresInCallbacksAndSettersAreReportedAndTheOthersGoOn) {
    float a = 0, b = 0, c = 0;
    TweenHandle throwsOnComplete = Value(a, 1, 0.5f)->OnComplete([] { throw std::runtime_error("boom"); });
    TweenHandle throwsInSetter = Tween::To<float>(
        nullptr, [&] { return b; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
    TweenHandle healthy = Value(c, 10, 1);
    Frame(0.5f);
    EXPECT_THAT(reports, ElementsAre("Tween:OnComplete(): boom", "Tween:Update(): bad setter"));
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(throwsOnComplete->IsActive());
    EXPECT_FALSE(throwsInSetter->IsActive());
    EXPECT_EQ(c, 5);
    Frame(0.5f);
    EXPECT_EQ(c, 10);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(TweenTest, TweensMadeOrKilledInACallbackAreSafe) {
    float a = 0, b = 0, c = 0;
    TweenHandle made, victim;
    Value(a, 1, 0.5f)->OnComplete([&] {
        victim->Kill();
        made = Value(b, 10, 1);
    });
    victim = Value(c, 10, 1);
    Frame(0.5f);
    EXPECT_EQ(c, 0); // killed before its turn came
    EXPECT_EQ(b, 0); // made during the update: runs from the next one, with its whole delta
    Frame(0.25f);
    EXPECT_EQ(b, 2.5f);
    EXPECT_FALSE(victim->IsActive());
}

TEST_F(TweenTest, EndedTweensAreDroppedAndResetEndsEverythingSilently) {
    float a = 0, b = 0;
    std::weak_ptr<Tween> finished = Value(a, 1, 0.5f);
    int kills = 0;
    TweenHandle running = Value(b, 1, 5)->OnKill([&] { ++kills; });
    Frame(0.5f);
    EXPECT_TRUE(finished.expired());
    TweenManager::Get().Reset();
    EXPECT_FALSE(running->IsActive());
    EXPECT_EQ(kills, 0);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStartWithinTheirStrength) {
    Vector2 p{5, 5};
    float f = 1;
    Tween::Punch(nullptr, [&] { return p; }, [&](Vector2 v) { p = v; }, Vector2{10, 0}, 1, 4, 0.5f);
    Tween::Punch(nullptr, [&] { return f; }, [&](float v) { f = v; }, 2.f, 1);
    Frame(1 / 16.f); // the first crest of four waves
    EXPECT_NEAR(p.x, 5 + 10 * (1 - 1 / 16.f), 1e-4f);
    float lowest = p.x;
    for (int i = 4; i < 64; ++i) {
        Frame(1 / 64.f);
        lowest = std::min(lowest, p.x);
        ASSERT_LE(p.x, 15);
        ASSERT_EQ(p.y, 5);
    }
    EXPECT_LT(lowest, 5);    // swings back past the start,
    EXPECT_GE(lowest, 0.5f); // but only by half the punch
    EXPECT_EQ(p, (Vector2{5, 5}));
    EXPECT_EQ(f, 1);

    Vector2 s{0, 0};
    Random::Set(std::make_shared<ScriptedRandom>(std::vector<int>{},
                                                       std::vector<float>{0.35f, 0.7f, 0.05f, 0.4f, 0.75f, 0.1f, 0.45f, 0.8f}));
    Tween::Shake(nullptr, [&] { return s; }, [&](Vector2 v) { s = v; }, Vector2{4, 2}, 1, 4);
    Frame(0.2f); // the first of four offsets, at full strength
    EXPECT_NEAR(s.x, 4 * (2 * 0.35f - 1), 1e-4f);
    EXPECT_NEAR(s.y, 2 * (2 * 0.7f - 1), 1e-4f);
    for (int i = 0; i < 8; ++i) {
        Frame(0.1f);
        EXPECT_LE(std::abs(s.x), 4);
        EXPECT_LE(std::abs(s.y), 2);
    }
    EXPECT_EQ(s, (Vector2{0, 0}));
    Random::Set(nullptr);
}

TEST_F(TweenTest, JumpHopsOnTheWayToItsEnd) {
    Vector2 p{0, 0};
    Tween::Jump(nullptr, [&] { return p; }, [&](Vector2 v) { p = v; }, Vector2{10, 2}, 4, 2, 1);
    std::vector<Vector2> path;
    for (int i = 0; i < 4; ++i) {
        Frame(0.25f);
        path.push_back(p);
    }
    EXPECT_THAT(path, ElementsAre(Vector2{2.5f, 4.5f}, Vector2{5, 1}, Vector2{7.5f, 5.5f}, Vector2{10, 2}));
}

} // namespace
} // namespace tg::test
