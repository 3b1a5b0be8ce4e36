#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/LayoutGroup.h"

namespace tg {

// Children in cells of one size, filling rows (or columns) from a corner. The
// number of columns or rows can be fixed; otherwise as many fit as the rect allows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal; // the direction cells follow each other in
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    void CalculateAlong(int axis) override;
    void SetAlong(int axis) override;
    void AddSettings(Inputs& inputs) const override;

private:
    // Cells that fit along an axis of the own rect.
    int FittingCells(int axis) const;
};

} // namespace tg
