#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace tg {

class SceneObject;

// A value between min and max set by pressing or dragging along the slider.
// The fill rect stretches from the start to the value and the handle rect sits
// at it (both by their anchors, in their parents' rects); a press goes to the
// point of the handle's parent rect (else the fill's, else the slider's) under it.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped to the range, rounded (half to even) with whole numbers.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized, bool notify = true);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Keeps the value inside the new range.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Start() override { UpdateVisuals(); }

private:
    int AxisIndex() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void SetFromPointer(Vector2 scenePoint);
    void UpdateVisuals() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

} // namespace tg
