#include "LogCapture.h"

#include "platform/core/Build.h"
#include "platform/core/Event.h"
#include "platform/core/Failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Listeners a, b, c in that order; while a runs it changes the listeners.
TEST(EventTest, InvokeWalksASnapshotOfTheListeners) {
    struct Case {
        const char* name;
        std::function<void(Event<int>&, std::vector<Event<int>::Handle>&, std::string&)> duringA;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, "abc", "abc"},
        {"removes b", [](auto& e, auto& h, auto&) { e.Remove(h[1]); }, "ac", "ac"},
        {"removes itself", [](auto& e, auto& h, auto&) { e.Remove(h[0]); }, "abc", "bc"},
        {"adds d", [](auto& e, auto&, auto& calls) { e.Add([&calls](int) { calls += 'd'; }); }, "abc", "abcd"},
        {"removes all", [](auto& e, auto&, auto&) { e.RemoveAll(); }, "a", ""},
        {"removes c, adds it again",
         [](auto& e, auto& h, auto& calls) {
             e.Remove(h[2]);
             h[2] = e.Add([&calls](int) { calls += 'c'; });
         },
         "ab", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<int> event;
        std::vector<Event<int>::Handle> handles;
        std::string calls;
        bool first = true;
        handles.push_back(event.Add([&](int) {
            calls += 'a';
            if (std::exchange(first, false)) c.duringA(event, handles, calls);
        }));
        handles.push_back(event.Add([&](int) { calls += 'b'; }));
        handles.push_back(event.Add([&](int) { calls += 'c'; }));
        event.Invoke(1);
        EXPECT_EQ(calls, c.first);
        calls.clear();
        event.Invoke(2);
        EXPECT_EQ(calls, c.second);
    }
}

TEST(EventTest, ThrowingListenerIsReportedAndTheWalkGoesOn) {
    LogCapture log(LogLevel::Error);
    std::vector<std::string> reports;
    const Failure::Reporter previous = Failure::SetReporter(
        [&](std::string_view where, std::string_view what) { reports.push_back(std::string(where) + "|" + std::string(what)); });

    Event<const std::string&> event;
    std::string calls;
    event.Add([&](const std::string& s) { calls += "1" + s; });
    event.Add([](const std::string&) { throw std::runtime_error("boom"); });
    event.Add([](const std::string&) { throw 42; });
    event.Add([&](const std::string& s) { calls += "4" + s; });
    event.Invoke("x");
    Failure::SetReporter(previous);

    EXPECT_EQ(calls, "1x4x");
    EXPECT_THAT(reports, ElementsAre("Event:Invoke()|boom", "Event:Invoke()|unknown exception"));
    EXPECT_THAT(log.lines, ElementsAre("Event:Invoke(): boom", "Event:Invoke(): unknown exception"));
}

TEST(EventTest, HandlesStayDistinctAfterRemovals) {
    Event<> event;
    int calls = 0;
    const auto a = event.Add([&] { calls += 1; });
    event.Remove(a);
    event.Remove(a); // a second removal, or of an unknown handle, changes nothing
    const auto b = event.Add([&] { calls += 10; });
    EXPECT_NE(a, b);
    event.Remove(a);
    event.Invoke();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(LogTest, DebugLinesOnlyInTheDebugFlavour) {
    const bool previous = Build::IsDebug();
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        Build::SetDebug(debug);
        std::vector<std::pair<LogLevel, std::string>> lines;
        const Log::Sink before = Log::SetSink([&](LogLevel l, std::string_view s) { lines.emplace_back(l, s); });
        Log::Debug("A:B() debug");
        Log::Info("A:B() info");
        Log::Warning("A:B() warning");
        Log::Error("A:B() error");
        Log::SetSink(before);
        std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Info, "A:B() info"},
                                                                  {LogLevel::Warning, "A:B() warning"},
                                                                  {LogLevel::Error, "A:B() error"}};
        if (debug) expected.insert(expected.begin(), {LogLevel::Debug, "A:B() debug"});
        EXPECT_EQ(lines, expected);
    }
    Build::SetDebug(previous);
}

TEST(LogTest, SetSinkReturnsThePreviousSink) {
    std::vector<std::string> outer, inner;
    const Log::Sink original = Log::SetSink([&](LogLevel, std::string_view s) { outer.emplace_back(s); });
    const Log::Sink outerSink = Log::SetSink([&](LogLevel, std::string_view s) { inner.emplace_back(s); });
    Log::Info("one");
    Log::SetSink(outerSink);
    Log::Info("two");
    Log::SetSink(original);
    EXPECT_THAT(inner, ElementsAre("one"));
    EXPECT_THAT(outer, ElementsAre("two"));
}

} // namespace
} // namespace tg
