/*
 * Works out a column count, derives the rows from it and places the children in equal cells.
 * Measuring and placing both go through ColumnsFor, so they agree as long as the inner width is
 * the same. The height depends on the columns, and a flexible grid's columns on the width, so the
 * width has to be settled before the height is asked for.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up, so 7 children in 3 columns take 3 rows; a divisor of zero or less gives 0.
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

int GridLayoutGroup::ColumnsFor(int childCount, float innerWidth) const {
    const int fixed = std::max(1, constraintCount_);
    switch (constraint_) {
        case Constraint::FixedColumnCount: return fixed;
        // The row count is an upper limit: 4 children in 3 fixed rows give 2 columns and so fill
        // only 2 rows.
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(childCount, fixed));
        case Constraint::Flexible: break;
    }
    const float step = cellSize_.x + spacing_.x;
    // The last column needs no gap after it, hence the added spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    const int fit =
        step > 0.0f ? static_cast<int>(std::floor((innerWidth + spacing_.x) / step)) : 1;
    return std::max(1, fit);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    return ColumnsFor(childCount, InnerSize().x);
}

LayoutSizes GridLayoutGroup::CalculateLayoutSizes(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    int cells;
    if (axis == 0) {
        // A flexible grid would like to be square; it can shrink to one column.
        cells = constraint_ == Constraint::Flexible
                    ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                    : ColumnCount(count);
    } else {
        cells = CeilDiv(count, ColumnCount(count));
    }
    // Columns beyond the number of children ask for no room, and an empty grid asks only for its
    // padding.
    cells = std::min(cells, count);
    const float length =
        cells > 0 ? float(cells) * cellSize_[axis] + float(cells - 1) * spacing_[axis] : 0.0f;
    const float preferred = PaddingTotal(axis) + length;
    const float minimum = axis == 0 && constraint_ == Constraint::Flexible && count > 0
                              ? PaddingTotal(0) + cellSize_.x
                              : preferred;
    return {minimum, preferred, 0.0f};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Vector2 inner = InnerSize();
    // Limited to the children present, so a short single row is aligned by the cells it really
    // uses.
    const int columns = std::min(ColumnsFor(count, inner.x), count);
    const int rows = CeilDiv(count, columns);
    const Vector2 used{float(columns) * cellSize_.x + float(columns - 1) * spacing_.x,
                       float(rows) * cellSize_.y + float(rows - 1) * spacing_.y};
    // When the cells overflow, the spare room counts as zero and they start at the padding
    // whatever the alignment.
    const Vector2 start{PaddingStart(0) + std::max(0.0f, inner.x - used.x) * AlignmentOn(0),
                        PaddingStart(1) + std::max(0.0f, inner.y - used.y) * AlignmentOn(1)};
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, both counted from zero.
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(*children[i], 0, start.x + float(column) * (cellSize_.x + spacing_.x),
                   cellSize_.x);
        PlaceChild(*children[i], 1, start.y + float(row) * (cellSize_.y + spacing_.y), cellSize_.y);
    }
}

}  // namespace engine::ui
