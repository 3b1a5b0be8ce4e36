#pragma once

namespace tg {

// A component that sets rect sizes and positions in the layout step. Per axis,
// width first: CalculateLayoutInput runs children before parents, then
// SetLayout runs parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void CalculateLayoutInput(int /*axis*/) {}
    // force: apply even when the inputs look unchanged since the last time.
    virtual void SetLayout(int axis, bool force) = 0;
    // Controllers of their own rect (fitters) run before those of their children.
    virtual bool ControlsOwnRect() const { return false; }
};

} // namespace tg
