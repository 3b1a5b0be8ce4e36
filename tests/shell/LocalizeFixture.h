#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/NativeTextShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/localization/Localize.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tg::test {

// Labels on a canvas of the reference size, measured by the real text engine
// on a headless renderer, over a small table of its own: frames step by 1/60 s
// and lay out, and the backend may also draw.
class LocalizeFixture : public ::testing::Test {
protected:
    class Backend : public IFrameBackend {
    public:
        bool draw = false;
        bool PollEvents() override { return true; }
        void LayoutAndDraw() override {
            if (draw)
                UiSystem::Get().LayoutAndDraw();
            else
                UiSystem::Get().Layout();
        }
    };

    static void SetUpTestSuite() {
        renderer_ = SdlRenderer::CreateHeadless(1080, 1920).release();
        engine_ = new TextEngine(*renderer_);
    }
    static void TearDownTestSuite() {
        delete engine_;
        delete renderer_;
    }

    void SetUp() override {
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        UiSystem::Get().SetTextEngine(engine_);
        Engine::Get().SetBackend(&backend);
        Engine::Get().SetScreenSize({1080, 1920});
        LocalizationTable::Clear();
        LocalizationTable::SetCurrentLanguage("en");
        canvas = &SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
        LocalizationTable::Clear();
        LocalizationTable::SetCurrentLanguage("en");
        NativeTextShaper::SetHindiCorrector({});
    }

    static void AddKey(const std::string& name, std::map<std::string, std::string, std::less<>> texts,
                       LocalizationValueType type = LocalizationValueType::Text) {
        ASSERT_TRUE(LocalizationTable::AddKey({name, "id_" + name, type, {}, std::move(texts)}));
    }
    static Localize::TargetFieldInfo TextTarget() { return Localize::TargetFieldInfo::Of<Text, &Text::text>("text"); }

    // An object of that size with a label (written "design text") bound to the key.
    SceneObject& LabelObject(const std::string& name, Vector2 size = {600, 300}) {
        SceneObject& object = SceneObject::Create(*canvas, name);
        object.Transform().sizeDelta = size;
        Text& text = object.AddComponent<Text>();
        text.text = "design text";
        text.fontSize = 40;
        return object;
    }
    Localize& Bind(SceneObject& object, const std::string& key, std::vector<StringParameter> parameters = {}) {
        return object.AddComponent<Localize>(TextTarget(), key, std::move(parameters));
    }
    Text& Label(const std::string& key, std::vector<StringParameter> parameters = {}, Vector2 size = {600, 300}) {
        SceneObject& object = LabelObject(key, size);
        Bind(object, key, std::move(parameters));
        return *object.GetComponent<Text>();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(1.0 / 60);
    }

    Backend backend;
    SceneObject* canvas = nullptr;
    static SdlRenderer* renderer_;
    static TextEngine* engine_;
};

inline SdlRenderer* LocalizeFixture::renderer_ = nullptr;
inline TextEngine* LocalizeFixture::engine_ = nullptr;

} // namespace tg::test
