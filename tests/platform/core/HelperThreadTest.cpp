#include "platform/core/HelperThread.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <future>
#include <utility>

namespace tg {
namespace {

cpu_set_t Affinity() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return set;
}

bool SetAffinity(const cpu_set_t& set) { return sched_setaffinity(0, sizeof set, &set) == 0; }

cpu_set_t Only(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return set;
}

// The calling thread on one processor until the end of the scope.
class Pinned {
public:
    Pinned() : allowed_(Affinity()), processor_(sched_getcpu()) { pinned_ = SetAffinity(Only(processor_)); }
    ~Pinned() { SetAffinity(allowed_); }
    bool Ok() const { return pinned_; }
    int Processor() const { return processor_; }
    const cpu_set_t& Allowed() const { return allowed_; }

private:
    cpu_set_t allowed_;
    int processor_;
    bool pinned_ = false;
};

TEST(HelperThreadTest, AThreadThatMayRunNowhereElseStays) {
    const Pinned pinned;
    ASSERT_TRUE(pinned.Ok());
    HelperThread::LeaveProcessor(pinned.Processor());
    EXPECT_EQ(sched_getcpu(), pinned.Processor());
    const cpu_set_t after = Affinity(), only = Only(pinned.Processor());
    EXPECT_TRUE(CPU_EQUAL(&after, &only));
}

// The helper starts on its creator's processor, as the kernel sometimes places
// it: it inherits the creator's one processor, then may run anywhere again.
TEST(HelperThreadTest, ABodyRunsOffItsCreatorsProcessorWithItsSetKept) {
    const Pinned pinned;
    ASSERT_TRUE(pinned.Ok());
    if (CPU_COUNT(&pinned.Allowed()) < 2) GTEST_SKIP() << "one processor only";
    auto body = HelperThread::Body([] { return std::pair{sched_getcpu(), Affinity()}; });
    std::future<std::pair<int, cpu_set_t>> ran = std::async(std::launch::async, [&] {
        EXPECT_EQ(sched_getcpu(), pinned.Processor());
        SetAffinity(pinned.Allowed());
        return body();
    });
    const auto [where, set] = ran.get();
    EXPECT_NE(where, pinned.Processor());
    EXPECT_TRUE(CPU_EQUAL(&set, &pinned.Allowed()));
}

} // namespace
} // namespace tg
