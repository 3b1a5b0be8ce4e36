#pragma once

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg::test {

// Something tweens can belong to; destroying it makes their Refs read absent.
struct TweenTarget : Object {};

// Resets the tween system around each test and collects reported failures and warnings.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Get().Reset();
        previousReporter_ = Failure::SetReporter([this](std::string_view where, std::string_view what) {
            reports.push_back(std::string(where) + ": " + std::string(what));
        });
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }

    void TearDown() override {
        TweenManager::Get().Reset();
        Failure::SetReporter(previousReporter_);
        Log::SetSink(previousSink_);
    }

    static void Frame(float seconds) { TweenManager::Get().Update(seconds, seconds); }

    // A linear tween of `value` to `end`.
    static TweenHandle Value(float& value, float end, float duration, Ref<Object> target = nullptr) {
        return Tween::To<float>(
                   target, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }

    std::vector<std::string> reports;
    std::vector<std::string> warnings;

private:
    Failure::Reporter previousReporter_;
    Log::Sink previousSink_;
};

} // namespace tg::test
