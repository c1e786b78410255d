#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {

// Children in cells of one size, filled row by row from the top left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    Vector2 spacing() const { return spacing_; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetCellSize(Vector2 size) { SetLayoutValue(cellSize_, size); }
    void SetSpacing(Vector2 spacing) { SetLayoutValue(spacing_, spacing); }
    void SetConstraint(Constraint constraint) { SetLayoutValue(constraint_, constraint); }
    void SetConstraintCount(int count) { SetLayoutValue(constraintCount_, count); }

    int ColumnCount(int childCount) const;

    void SetLayout() override;
    LayoutSizes CalculateLayoutSizes(int axis) const override;

private:
    int ColumnsFor(int childCount, float innerWidth) const;

    Vector2 cellSize_{100.0f};
    Vector2 spacing_{0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
