#include "TweenFixture.h"

#include "platform/engine/Sequence.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

namespace tg::test {
namespace {

using ::testing::ElementsAre;

class TweenSequenceTest : public TweenFixture {
protected:
    // a for 1 s, b joined for 0.5 s, half a second's rest, a callback, c for 1 s.
    std::shared_ptr<Sequence> Timeline() {
        auto logged = [this](TweenHandle tween, std::string name) {
            return tween->OnComplete([this, name] { log.push_back(name); });
        };
        return Sequence::Create()
            ->Append(logged(Value(a, 1, 1), "a"))
            ->Join(logged(Value(b, 1, 0.5f), "b"))
            ->AppendInterval(0.5f)
            ->AppendCallback([this] { log.push_back("callback"); })
            ->Append(logged(Value(c, 1, 1)->OnStart([this] { log.push_back("c starts"); }), "c"));
    }

    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackKeepTheirTimes) {
    TweenHandle sequence = Timeline()->OnComplete([this] { log.push_back("sequence"); });
    EXPECT_EQ(sequence->Duration(), 2.5f);
    struct Step {
        float seconds, a, b, c;
        std::size_t logged;
    };
    for (const Step& step : {Step{0.25f, 0.25f, 0.5f, 0, 0}, Step{0.25f, 0.5f, 1, 0, 1}, Step{0.5f, 1, 1, 0, 2},
                             Step{0.25f, 1, 1, 0, 2}, Step{0.25f, 1, 1, 0, 4}, Step{0.5f, 1, 1, 0.5f, 4},
                             Step{0.5f, 1, 1, 1, 6}}) {
        Frame(step.seconds);
        EXPECT_FLOAT_EQ(a, step.a);
        EXPECT_FLOAT_EQ(b, step.b);
        EXPECT_FLOAT_EQ(c, step.c);
        EXPECT_EQ(log.size(), step.logged);
    }
    EXPECT_THAT(log, ElementsAre("b", "a", "callback", "c starts", "c", "sequence"));
    EXPECT_FALSE(sequence->IsActive());
}

// A step over several entries runs each in timeline order up to where the step ends.
TEST_F(TweenSequenceTest, OneLongStepRunsEverythingInOrder) {
    Timeline();
    Frame(10);
    EXPECT_THAT(log, ElementsAre("a", "b", "callback", "c starts", "c"));
    EXPECT_EQ(c, 1);
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestBeforeItReturnsKillStopsEverything) {
    std::shared_ptr<Sequence> completed = Timeline();
    completed->OnComplete([this] { log.push_back("sequence"); });
    Frame(0.25f);
    completed->Complete();
    EXPECT_THAT(log, ElementsAre("a", "b", "callback", "c starts", "c", "sequence"));
    EXPECT_EQ(c, 1);

    log.clear();
    a = b = c = 0;
    TweenHandle child = Value(a, 1, 1);
    TweenHandle killed = Sequence::Create()->Append(child)->OnComplete([this] { log.push_back("sequence"); });
    Frame(0.5f);
    killed->Kill();
    Frame(1);
    EXPECT_EQ(a, 0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->IsActive());
}

TEST_F(TweenSequenceTest, InsertPrependIntervalAndDelaysPlaceEntries) {
    auto sequence = Sequence::Create()
                        ->Insert(1, Value(a, 1, 1))
                        ->InsertCallback(0.5f, [this] { log.push_back("half"); })
                        ->Append(Value(b, 1, 1)->SetDelay(0.5f))
                        ->PrependInterval(1);
    sequence->SetDelay(1);
    EXPECT_EQ(sequence->Duration(), 4.5f); // callback 1.5, a 2 to 3, b 3.5 to 4.5
    Frame(2.5f);
    EXPECT_THAT(log, ElementsAre("half"));
    EXPECT_EQ(a, 0);
    Frame(1);
    EXPECT_EQ(a, 0.5f);
    Frame(1.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0.5f);
}

TEST_F(TweenSequenceTest, LoopsRestartOrYoyoAndTweensOfOneValueHandOver) {
    struct Case {
        LoopType type;
        std::vector<float> everyHalfSecond;
        int callbacks; // playing backwards runs none
    };
    for (const Case& c : {Case{LoopType::Restart, {5, 10, 15, 20, 5, 10, 15, 20}, 2},
                          Case{LoopType::Yoyo, {5, 10, 15, 20, 15, 10, 5, 0}, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float x = 0;
        int callbacks = 0, steps = 0;
        // The second tween starts from wherever the first left the value.
        TweenHandle sequence = Sequence::Create()
                                   ->Append(Value(x, 10, 1))
                                   ->AppendCallback([&] { ++callbacks; })
                                   ->Append(Value(x, 20, 1))
                                   ->SetLoops(2, c.type)
                                   ->OnStepComplete([&] { ++steps; });
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) {
            Frame(0.5f);
            values.push_back(x);
        }
        EXPECT_EQ(values, c.everyHalfSecond);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(sequence->IsActive());
    }
}

TEST_F(TweenSequenceTest, EaseAppliesToTheWholeSequence) {
    Sequence::Create()->Append(Value(a, 1, 2))->SetEase(Ease::InQuad);
    Frame(1);
    EXPECT_EQ(a, 0.25f);
}

TEST_F(TweenSequenceTest, SequencesNest) {
    auto inner = Sequence::Create()->Append(Value(a, 1, 1))->Append(Value(b, 1, 1));
    auto outer = Sequence::Create()->Append(inner)->Append(Value(c, 1, 1));
    EXPECT_EQ(outer->Duration(), 3);
    Frame(1.5f);
    EXPECT_EQ(b, 0.5f);
    Frame(1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0.5f);
}

TEST_F(TweenSequenceTest, EntriesBelongToTheSequence) {
    TweenHandle child = Value(a, 1, 1);
    auto sequence = Sequence::Create()->Append(child);
    sequence->Pause();
    Frame(0.5f);
    EXPECT_EQ(a, 0); // does not run on its own
    child->Kill();
    child->Complete();
    EXPECT_EQ(warnings.size(), 2u);
    sequence->Play();
    Frame(0.5f);
    EXPECT_EQ(a, 0.5f);

    // A started sequence takes no more; a sequence takes no started or nested tween.
    warnings.clear();
    TweenHandle started = Value(b, 1, 1);
    Frame(0.25f);
    sequence->Append(Value(c, 1, 1));
    Sequence::Create()->Append(started)->Append(child);
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_EQ(sequence->Duration(), 1);
    Frame(0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.25f); // refused, it runs on its own
    EXPECT_EQ(a, 1);
}

TEST_F(TweenSequenceTest, TargetsOfTheSequenceAndOfItsEntries) {
    auto gone = std::make_unique<TweenTarget>();
    auto owner = std::make_unique<TweenTarget>();
    auto sequence = Sequence::Create(owner.get())->Append(Value(a, 1, 1, gone.get()))->Join(Value(b, 1, 1));
    Frame(0.25f);
    gone.reset();
    Frame(0.25f);
    EXPECT_EQ(a, 0.25f); // its target is gone: left alone
    EXPECT_EQ(b, 0.5f);
    owner.reset();
    Frame(0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenSequenceTest, AThrowingCallbackIsReportedAndTheSequenceGoesOn) {
    Sequence::Create()
        ->AppendCallback([] { throw std::runtime_error("boom"); })
        ->Append(Value(a, 1, 1));
    Frame(0.5f);
    EXPECT_THAT(reports, ElementsAre("Sequence:Callback(): boom"));
    EXPECT_EQ(a, 0.5f);
}

} // namespace
} // namespace tg::test
