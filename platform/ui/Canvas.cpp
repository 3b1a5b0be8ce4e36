#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace tg {

float Canvas::ScaleFor(Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    const Vector2 reference = screen.x > screen.y ? Vector2{ReferencePortrait.y, ReferencePortrait.x} : ReferencePortrait;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(logWidth, logHeight, 0.5f));
}

void Canvas::SetSortingOrder(int order) { Owner().SetSortingOrder(order); }
int Canvas::SortingOrder() const { return Owner().SortingOrder(); }

void Canvas::ApplyScale() {
    if (Owner().Parent()) return;
    const Vector2 screen = Engine::Get().ScreenSize();
    scale_ = ScaleFor(screen);
    RectTransform& rect = Transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = screen / scale_;
    rect.localScale = {scale_, scale_};
    rect.localRotation = 0;
}

} // namespace tg
