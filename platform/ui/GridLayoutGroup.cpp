#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tg {
namespace {

int CeilDiv(int a, int b) { return b > 0 ? static_cast<int>((static_cast<long long>(a) + b - 1) / b) : a; }

} // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = LayoutUtility::Along(cellSize, axis) + LayoutUtility::Along(spacing, axis);
    if (step <= 0) return INT_MAX;
    const float room = LayoutUtility::Along(Transform().Size(), axis) - PaddingAlong(axis) + LayoutUtility::Along(spacing, axis);
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::CalculateAlong(int axis) {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minCells = 0, preferredCells = 0;
    if (axis == 0) {
        switch (constraint) {
        case Constraint::FixedColumnCount: minCells = preferredCells = fixed; break;
        case Constraint::FixedRowCount: minCells = preferredCells = CeilDiv(count, fixed); break;
        case Constraint::Flexible:
            minCells = 1;
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
        }
    } else {
        switch (constraint) {
        case Constraint::FixedColumnCount: minCells = CeilDiv(count, fixed); break;
        case Constraint::FixedRowCount: minCells = fixed; break;
        case Constraint::Flexible: minCells = CeilDiv(count, FittingCells(0)); break;
        }
        preferredCells = minCells;
    }
    const float cell = LayoutUtility::Along(cellSize, axis), gap = LayoutUtility::Along(spacing, axis);
    auto space = [&](int cells) { return PaddingAlong(axis) + (cell + gap) * static_cast<float>(cells) - gap; };
    sizes_[axis] = {space(minCells), space(preferredCells), -1};
}

void GridLayoutGroup::SetAlong(int axis) {
    const auto& children = RectChildren();
    if (axis == 0) {
        // Sizes now; positions on both axes once the height is known.
        for (const Child& child : children) {
            child.rect->anchorMin = child.rect->anchorMax = {0, 1};
            child.rect->sizeDelta = cellSize;
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        rows = std::max(1, CeilDiv(count, columns));
        break;
    case Constraint::FixedRowCount:
        rows = std::max(1, constraintCount);
        columns = std::max(1, CeilDiv(count, rows));
        break;
    case Constraint::Flexible:
        columns = FittingCells(0);
        rows = FittingCells(1);
        break;
    }
    const int corner = static_cast<int>(startCorner);
    const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    const int perLine = startAxis == Axis::Horizontal ? columns : rows;
    const int lines = CeilDiv(count, perLine);
    const int usedColumns = startAxis == Axis::Horizontal ? std::clamp(columns, 1, std::max(1, count)) : std::clamp(columns, 1, std::max(1, lines));
    const int usedRows = startAxis == Axis::Horizontal ? std::clamp(rows, 1, std::max(1, lines)) : std::clamp(rows, 1, std::max(1, count));
    const Vector2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i].rect, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i].rect, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::AddSettings(Inputs& inputs) const {
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) inputs.Add(v);
    for (int v : {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint), constraintCount})
        inputs.Add(v);
}

} // namespace tg
