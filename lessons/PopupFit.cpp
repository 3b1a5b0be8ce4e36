/*
 * Fits the card into this component's rect by giving it and its followers one common scale. The
 * original positions are recorded once and each new scale is applied to those, so repeated size
 * changes do not add up.
 */
#include "lessons/PopupFit.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace tg {

void PopupFit::Keep() {
    kept_.clear();
    if (card) kept_.push_back({card, card->Transform().anchoredPosition});
    for (const Ref<SceneObject>& object : followers)
        if (object) kept_.push_back({object, object->Transform().anchoredPosition});
}

void PopupFit::LateUpdate() {
    if (!card) return;
    if (kept_.empty()) Keep();
    const Vector2 room = Transform().Size() - Vector2{2 * Margin, 2 * Margin};
    const Vector2 size = card->Transform().Size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
    // A 1000 by 1600 card in a room of 1800 by 800 gets min(1, 1.8, 0.5) = 0.5.
    const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    if (scale == scale_) return;
    scale_ = scale;
    for (const Kept& entry : kept_) {
        if (!entry.object) continue;
        RectTransform& rect = entry.object->Transform();
        rect.localScale = {scale, scale};
        rect.anchoredPosition = entry.position * scale;
    }
}

} // namespace tg
