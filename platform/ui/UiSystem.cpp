#include "platform/ui/UiSystem.h"

#include "platform/assets/Resources.h"
#include "platform/core/HelperThread.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"

namespace tg {
namespace {

Canvas* RootCanvas(SceneObject& root) {
    if (!root.ActiveInHierarchy() || root.IsDestroying()) return nullptr;
    Canvas* canvas = root.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

} // namespace

UiSystem& UiSystem::Get() {
    static UiSystem system;
    return system;
}

void UiSystem::SetRenderer(Renderer* renderer) {
    renderer_ = renderer;
    shapes_ = ShapeSprites(renderer);
    sheets_.clear();
}

const SpriteSheet::ByName& UiSystem::Sheet(std::string_view path) {
    if (const auto found = sheets_.find(path); found != sheets_.end()) return found->second;
    std::vector<SpriteSheet::NamedSprite> loaded;
    if (const auto prepared = preparing_.find(path); prepared != preparing_.end()) {
        Decoded decoded = prepared->second.get();
        preparing_.erase(prepared);
        if (!decoded.error.empty()) Log::Error("UiSystem:Sheet() " + decoded.error);
        loaded = SpriteSheet::Load(path, decoded.image);
    } else {
        loaded = SpriteSheet::Load(path);
    }
    SpriteSheet::ByName sprites;
    for (auto& [name, sprite] : loaded) sprites.emplace(std::move(name), std::move(sprite));
    if (sprites.empty()) {
        static const SpriteSheet::ByName none;
        return none;
    }
    return sheets_.emplace(std::string(path), std::move(sprites)).first->second;
}

void UiSystem::PrepareSheet(std::string_view path) {
    if (sheets_.contains(path) || preparing_.contains(path)) return;
    preparing_.emplace(std::string(path), std::async(std::launch::async, HelperThread::Body([path = std::string(path)] {
                                                         Decoded decoded;
                                                         decoded.image = Resources::ReadImage(path, decoded.error);
                                                         return decoded;
                                                     })));
}

void UiSystem::RegisterInlineSprite(const std::string& name, std::shared_ptr<Texture> texture) {
    inlineSprites_[name] = std::move(texture);
}

std::shared_ptr<Texture> UiSystem::InlineSprite(std::string_view name) const {
    const auto it = inlineSprites_.find(name);
    return it == inlineSprites_.end() ? nullptr : it->second;
}

void UiSystem::Reset() {
    SetRenderer(nullptr);
    textEngine_ = nullptr;
    inlineSprites_.clear();
    preparing_.clear();
    list_ = DrawList{};
}

void UiSystem::Layout() {
    Engine::Get().RootsInDrawOrder(roots_);
    for (SceneObject* root : roots_)
        if (Canvas* canvas = RootCanvas(*root)) {
            canvas->ApplyScale();
            LayoutRebuilder::Rebuild(*root, false);
        }
}

void UiSystem::LayoutAndDraw() {
    Layout();
    if (!renderer_) return;
    list_.Begin(*renderer_, Engine::Get().ScreenSize(), clearColor);
    for (SceneObject* root : roots_)
        if (RootCanvas(*root)) Draw(*root, 1, root->Transform().ParentRect(), nullptr);
    list_.End();
}

// Each object's place comes from its parent's, passed down the walk.
void UiSystem::Draw(SceneObject& object, float alpha, const Rect& parentRect, const Affine2D* parentToWorld) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    const Mask* mask = nullptr;
    for (const auto& c : object.Components()) {
        const ComponentKind::Found found = ComponentKind::Look(*c);
        if (!found.Kind() || !c->Enabled()) continue;
        if (auto* graphic = found.As<Graphic>(ComponentKind::Graphic)) graphics_.push_back(graphic);
        if (auto* group = found.As<const CanvasGroup>(ComponentKind::CanvasGroup))
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        else if (auto* m = found.As<const Mask>(ComponentKind::Mask))
            mask = m;
    }
    const RectTransform& transform = object.Transform();
    const Graphic::Placement at{transform.LocalRectWithin(parentRect),
                                transform.LocalToWorldWithin(parentRect, parentToWorld)};
    // Off-screen rows of a masked list cost nothing.
    if (!graphics_.empty()) {
        if (alpha > 0 && (!mask || mask->showMaskGraphic) &&
            (!list_.Clipping() || list_.IsVisible(RectTransform::WorldBounds(at.toWorld, at.rect))))
            for (Graphic* graphic : graphics_) graphic->Draw(list_, alpha, at);
        graphics_.clear();
    }
    if (mask) list_.PushClip(RectTransform::WorldBounds(at.toWorld, at.rect));
    for (const auto& child : object.Children()) Draw(*child, alpha, at.rect, &at.toWorld);
    if (mask) list_.PopClip();
}

} // namespace tg
