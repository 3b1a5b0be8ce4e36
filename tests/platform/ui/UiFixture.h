#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tg::test {

// Records what the UI draws: triangle batches with the clip stack at the time.
class FakeRenderer : public Renderer {
public:
    struct Batch {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Rect> clips;
    };

    Vector2 size{1080, 1920};
    std::vector<Batch> batches;
    std::vector<Rect> clips, pushedClips;
    std::map<const Texture*, std::vector<std::uint8_t>> pixels;
    int frames = 0;
    bool keepsFrames = false; // whether ShowLastFrame shows one
    int framesShownAgain = 0;
    bool drawsParts = false; // whether BeginFrameWithin starts one
    std::vector<Rect> parts;

    Vector2 OutputSize() const override { return size; }
    void BeginFrame(Color) override {
        batches.clear();
        pushedClips.clear();
    }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> v, std::span<const int> i) override {
        batches.push_back({texture, {v.begin(), v.end()}, {i.begin(), i.end()}, clips});
    }
    void PushClip(Rect rect) override {
        clips.push_back(rect);
        pushedClips.push_back(rect);
    }
    void PopClip() override { clips.pop_back(); }
    void EndFrame() override {
        EXPECT_TRUE(clips.empty()) << "unbalanced clips";
        ++frames;
    }
    bool BeginFrameWithin(Color clear, Rect area) override {
        if (!drawsParts || frames == 0) return false;
        parts.push_back(area);
        BeginFrame(clear);
        return true;
    }
    bool ShowLastFrame() override {
        framesShownAgain += keepsFrames;
        return keepsFrames;
    }
    std::shared_ptr<Texture> CreateTexture(int width, int height, const void* rgba) override {
        auto texture = std::make_shared<Texture>(nullptr, width, height);
        const auto* bytes = static_cast<const std::uint8_t*>(rgba);
        pixels[texture.get()].assign(bytes, bytes + static_cast<std::size_t>(width) * height * 4);
        return texture;
    }
    std::shared_ptr<Texture> LoadTexture(const std::string&) override { return nullptr; }
    bool SaveScreenshot(const std::string&) override { return false; }

    std::vector<Vertex> Vertices() const {
        std::vector<Vertex> all;
        for (const Batch& b : batches) all.insert(all.end(), b.vertices.begin(), b.vertices.end());
        return all;
    }
    // Bounding box of the vertices drawn, in output pixels.
    Rect Bounds() const { return BoundsOf(Vertices()); }
    static Rect BoundsOf(const std::vector<Vertex>& vertices) {
        if (vertices.empty()) return {};
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Vertex& v : vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // Sum of the triangles' areas, in output pixels.
    double Area() const {
        double area = 0;
        for (const Batch& b : batches)
            for (std::size_t i = 0; i + 2 < b.indices.size(); i += 3) {
                const Vector2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
                              r = b.vertices[b.indices[i + 2]].position;
                area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
            }
        return area;
    }
};

class FrameBackend : public IFrameBackend {
public:
    bool PollEvents() override { return true; }
    void LayoutAndDraw() override { UiSystem::Get().LayoutAndDraw(); }
};

// A fresh engine drawing into a FakeRenderer; frames step by 1/60 s.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        UiSystem::Get().SetRenderer(&renderer);
        Engine::Get().SetBackend(&backend);
        SetScreen({1080, 1920});
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
    }

    void SetScreen(Vector2 size) {
        Engine::Get().SetScreenSize(size);
        renderer.size = size;
    }
    SceneObject& MakeCanvas(const std::string& name = "Canvas") {
        SceneObject& root = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), name);
        root.AddComponent<Canvas>();
        return root;
    }
    // A child of the given size, centred in its parent.
    static SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 size = {100, 100}) {
        SceneObject& o = SceneObject::Create(parent, name);
        o.Transform().sizeDelta = size;
        return o;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(1.0 / 60);
    }
    // Scene-space pointer actions, one frame per step.
    void Tap(Vector2 p) {
        Input::PointerDown(0, p);
        Frames();
        Input::PointerUp(0, p);
        Frames();
    }
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        Input::PointerDown(0, from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(0, Lerp(from, to, static_cast<float>(i) / steps));
            Frames();
        }
        if (!release) return;
        Input::PointerUp(0, to);
        Frames();
    }

    FakeRenderer renderer;
    FrameBackend backend;
};

// Labels measured and rendered by the real text engine on a headless
// renderer (one for the suite), drawn through the recording one.
class TextUiTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        sdl_ = SdlRenderer::CreateHeadless(64, 64).release();
        engine_ = new TextEngine(*sdl_);
    }
    static void TearDownTestSuite() {
        delete engine_;
        delete sdl_;
    }
    void SetUp() override {
        UiTest::SetUp();
        UiSystem::Get().SetTextEngine(engine_);
    }

    static inline SdlRenderer* sdl_ = nullptr;
    static inline TextEngine* engine_ = nullptr;
};

} // namespace tg::test
