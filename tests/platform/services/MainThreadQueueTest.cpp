#include "platform/core/Failure.h"
#include "platform/services/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tg;
using ::testing::ElementsAre;

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsOnlyWhenDrainedOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int Threads = 4, Posts = 500;
    std::vector<std::vector<int>> seen(Threads); // touched by the draining thread only
    int ran = 0;
    bool offThread = false;
    const auto main = std::this_thread::get_id();
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < Threads; ++t)
            workers.emplace_back([&, t] {
                for (int i = 0; i < Posts; ++i)
                    queue.Post([&, t, i] {
                        seen[t].push_back(i);
                        ++ran;
                        offThread |= std::this_thread::get_id() != main;
                    });
            });
        // Drains while the workers post, as frames do.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ran < Threads * Posts && std::chrono::steady_clock::now() < deadline) queue.Drain();
    }
    EXPECT_EQ(ran, Threads * Posts);
    EXPECT_FALSE(offThread);
    for (const auto& order : seen) // each thread's work in the order it posted
        for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int>(i));
}

TEST(MainThreadQueueTest, WorkPostedDuringADrainWaitsAndAThrowingItemDoesNotStopTheRest) {
    MainThreadQueue queue;
    std::vector<std::string> log, reported;
    const auto previous = Failure::SetReporter(
        [&](std::string_view where, std::string_view what) { reported.push_back(std::string(where) + ": " + std::string(what)); });
    queue.Post([&] {
        log.push_back("a");
        queue.Post([&] { log.push_back("c"); });
    });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { log.push_back("b"); });

    queue.Drain();
    EXPECT_THAT(log, ElementsAre("a", "b"));
    EXPECT_THAT(reported, ElementsAre("MainThreadQueue:Drain(): boom"));
    queue.Drain();
    EXPECT_THAT(log, ElementsAre("a", "b", "c"));
    Failure::SetReporter(previous);
}
