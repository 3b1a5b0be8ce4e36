#pragma once

#include "platform/core/Failure.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tg::test {

// A fresh engine with an empty active scene; frames step by 1/60 s.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetScreenSize({1080, 1920});
        Failure::SetReporter([this](std::string_view where, std::string_view what) {
            reported.push_back(std::string(where) + ": " + std::string(what));
        });
    }
    void TearDown() override {
        Engine::Get().Reset();
        Failure::SetReporter({});
    }

    Scene& scene() { return SceneManager::Get().ActiveScene(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(1.0 / 60);
    }

    std::vector<std::string> reported;
    // Lifecycle log of Recorders; outlives the teardown, whose destroy callbacks write to it.
    std::vector<std::string> log;
};

// Records its lifecycle calls into a shared log.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& log, std::string id = "r") : log_(log), id_(std::move(id)) {}
    void Awake() override { log_.push_back(id_ + ".Awake"); }
    void OnEnable() override { log_.push_back(id_ + ".OnEnable"); }
    void Start() override { log_.push_back(id_ + ".Start"); }
    void Update() override { log_.push_back(id_ + ".Update"); }
    void LateUpdate() override { log_.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { log_.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(id_ + ".OnDestroy"); }
    void OnApplicationFocus(bool focused) override { log_.push_back(id_ + (focused ? ".Focus" : ".Unfocus")); }

private:
    std::vector<std::string>& log_;
    std::string id_;
};

} // namespace tg::test
