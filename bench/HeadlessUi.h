#pragma once

// The engine over a headless 1080×1920 software renderer and its text engine,
// with the shipped translations in English; each frame lays out and, when
// asked, draws.
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

#include <cstdlib>
#include <memory>

namespace tg::bench {

class HeadlessUi {
public:
    explicit HeadlessUi(bool draw) : backend_(draw) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        LocalizationContent::Load();
        LocalizationTable::SetCurrentLanguage("en");
        renderer_ = SdlRenderer::CreateHeadless(1080, 1920);
        text_ = std::make_unique<TextEngine>(*renderer_);
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        UiSystem::Get().SetRenderer(renderer_.get());
        UiSystem::Get().SetTextEngine(text_.get());
        Engine::Get().SetScreenSize({1080, 1920});
        Engine::Get().SetBackend(&backend_);
    }
    ~HeadlessUi() {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
        LocalizationTable::SetCurrentLanguage("en");
    }
    HeadlessUi(const HeadlessUi&) = delete;
    HeadlessUi& operator=(const HeadlessUi&) = delete;

    static SceneObject& MakeCanvas() {
        SceneObject& canvas = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
        canvas.AddComponent<Canvas>();
        return canvas;
    }
    static void Frame() { Engine::Get().RunFrame(1.0 / 60); }

private:
    class Backend : public IFrameBackend {
    public:
        explicit Backend(bool draw) : draw_(draw) {}
        bool PollEvents() override { return true; }
        void LayoutAndDraw() override {
            if (draw_)
                UiSystem::Get().LayoutAndDraw();
            else
                UiSystem::Get().Layout();
        }

    private:
        bool draw_;
    };

    Backend backend_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<TextEngine> text_;
};

} // namespace tg::bench
