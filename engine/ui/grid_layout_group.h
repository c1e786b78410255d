#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {

// Children in cells of one size, filled row by row from the top left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int ColumnCount(int childCount) const;

    void SetLayout() override;
    LayoutSizes CalculateLayoutSizes(int axis) const override;

private:
    int ColumnsFor(int childCount, float innerWidth) const;
};

}  // namespace engine::ui
