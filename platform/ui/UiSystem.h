#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/ShapeSprites.h"
#include "platform/ui/SpriteSheet.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class Graphic;
class Renderer;
class SceneObject;
class TextEngine;
class Texture;

// The user interface's share of a frame and its services: the renderer and
// text engine the widgets use, the code-made shapes, and the sprites that
// labels show inline. The frame backend calls LayoutAndDraw in the frame's
// layout and drawing step.
class UiSystem {
public:
    static UiSystem& Get();

    // Drops the shapes and sheets made with the previous renderer.
    void SetRenderer(Renderer* renderer);
    Renderer* GetRenderer() const { return renderer_; }
    void SetTextEngine(TextEngine* engine) { textEngine_ = engine; }
    TextEngine* GetTextEngine() const { return textEngine_; }
    ShapeSprites& Shapes() { return shapes_; }
    // The sprites of SpriteSheet::Load(path) by name, decoded once per
    // renderer: screens that come back meet the sheet already on the device.
    // A sheet that does not load is tried again at the next call.
    const SpriteSheet::ByName& Sheet(std::string_view path);
    // Starts decoding a sheet's picture on a thread of its own, for a Sheet(path)
    // to come: a start-up's sheets decode while other work runs.
    void PrepareSheet(std::string_view path);

    // A sprite for rich text's <sprite name="..."> (the whole texture is drawn).
    void RegisterInlineSprite(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> InlineSprite(std::string_view name) const;

    Color clearColor = Color::Black();

    // Layout, then, with a renderer, one frame: every canvas of the active
    // scene and then of the kept-across-scenes one, by sorting order, each
    // depth first in sibling order.
    void LayoutAndDraw();
    // Scales the canvases and rebuilds the layout groups whose inputs changed.
    void Layout();
    // Forgets the renderer, the text engine and everything made with them
    // (before they are destroyed, and between tests).
    void Reset();

private:
    void Draw(SceneObject& object, float alpha, const Rect& parentRect, const Affine2D* parentToWorld);

    Renderer* renderer_ = nullptr;
    TextEngine* textEngine_ = nullptr;
    ShapeSprites shapes_;
    std::map<std::string, SpriteSheet::ByName, std::less<>> sheets_;
    struct Decoded {
        std::optional<RgbaImage> image;
        std::string error;
    };
    std::map<std::string, std::future<Decoded>, std::less<>> preparing_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> inlineSprites_;
    DrawList list_;
    std::vector<SceneObject*> roots_; // reused each frame
    std::vector<Graphic*> graphics_;  // the enabled graphics of the object being drawn
};

} // namespace tg
