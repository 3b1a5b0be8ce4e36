#include "platform/ui/Slider.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace tg {

void Slider::SetValue(float value, bool notify) {
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::nearbyint(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float normalized, bool notify) { SetValue(Lerp(min_, max_, normalized), notify); }

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vector2 scenePoint) {
    const SceneObject* area = handleRect ? handleRect->Parent() : fillRect ? fillRect->Parent() : nullptr;
    const RectTransform& rect = area ? area->Transform() : Transform();
    const Rect r = rect.LocalRect();
    const int axis = AxisIndex();
    const float length = LayoutUtility::Along(r.Size(), axis);
    if (length <= 0) return;
    const float at = LayoutUtility::Along(rect.WorldToLocal(scenePoint), axis) - LayoutUtility::Along(r.Min(), axis);
    const float normalized = std::clamp(at / length, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1 - normalized : normalized);
}

void Slider::UpdateVisuals() const {
    const int axis = AxisIndex();
    const float n = std::clamp(NormalizedValue(), 0.f, 1.f);
    if (SceneObject* fill = fillRect.Get()) {
        RectTransform& r = fill->Transform();
        LayoutUtility::Along(r.anchorMin, axis) = Reversed() ? 1 - n : 0;
        LayoutUtility::Along(r.anchorMax, axis) = Reversed() ? 1 : n;
    }
    if (SceneObject* handle = handleRect.Get()) {
        RectTransform& r = handle->Transform();
        LayoutUtility::Along(r.anchorMin, axis) = LayoutUtility::Along(r.anchorMax, axis) = Reversed() ? 1 - n : n;
    }
}

} // namespace tg
