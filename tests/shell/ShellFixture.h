#pragma once

#include "tests/platform/services/ServicesFixture.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace tg::test {

// The application's wiring of the main-thread queue: the frame backend drains
// it while it polls the platform's events, step 1 of every frame.
class DrainingBackend final : public IFrameBackend {
public:
    bool PollEvents() override {
        MainThreadQueue::Main().Drain();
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

private:
    DrainingBackend backend_;
};

} // namespace tg::test
