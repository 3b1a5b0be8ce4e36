#pragma once

#include "tests/platform/services/ServicesFixture.h"

#include "platform/assets/Resources.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <fstream>
#include <string>
#include <vector>

namespace tg::test {

// The application's wiring of the main-thread queue: the frame backend drains
// it while it polls the platform's events, step 1 of every frame.
class DrainingBackend final : public IFrameBackend {
public:
    bool PollEvents() override {
        MainThreadQueue::Get().Drain();
        return true;
    }
    void LayoutAndDraw() override {}
};

// The local service over real engine frames and the shipped content.
class ShellFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Resources::SetRoot(std::filesystem::path(TANGOCHO_SOURCE_DIR) / "content");
        Engine::Get().Reset();
        Engine::Get().SetBackend(&backend_);
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        ServicesFixture::TearDown();
    }
    void Frame() override { Engine::Get().RunFrame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Scene& scene() { return SceneManager::Get().ActiveScene(); }
    // A component on a root object of its own in the active scene.
    template <class T>
    T& Make(const std::string& name) {
        return SceneObject::CreateRoot(scene(), name).AddComponent<T>();
    }
    // Frames until the condition holds, at most limit; the number run.
    template <class Condition>
    int FramesUntil(Condition condition, int limit) {
        int frames = 0;
        while (!condition() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // A press and, a frame later, a release at the scene point.
    void Tap(Vector2 point) {
        Input::PointerDown(0, point);
        Frame();
        Input::PointerUp(0, point);
        Frame();
    }
    // Analytics events reported so far, as "name Param=value ...".
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        std::ifstream in(DataFolder::Path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const Json::Value record = Json::Value::parse(line);
            if (record["kind"] != "event") continue;
            std::string event = record["name"].get<std::string>();
            for (const auto& [name, value] : record["parameters"].items())
                event += " " + name + "=" + value.get<std::string>();
            events.push_back(event);
        }
        return events;
    }

private:
    DrainingBackend backend_;
};

} // namespace tg::test
