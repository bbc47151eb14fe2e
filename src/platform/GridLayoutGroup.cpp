/*
 * Computes how many columns a grid uses, the size its children need and where each child goes.
 * Both preferredSize() and arrange() take the count from columnsInUse(), so the reported size and
 * the placement agree on the rows.
 */
#include "platform/GridLayoutGroup.h"

#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

int GridLayoutGroup::columnsInUse() const {
    if (columns_ > 0) return columns_;
    const Padding pad = padding();
    const float w = RectTransform::of(gameObject())->size().x - pad.left - pad.right;
    // n columns have only n - 1 gaps, so one spacing is added to the width first: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((w + spacing_.x) / (cellSize_.x + spacing_.x))));
}

Vec2 GridLayoutGroup::preferredSize() const {
    const Padding pad = padding();
    const int n = static_cast<int>(layoutChildren().size());
    const int cols = std::max(1, columnsInUse());
    const int usedCols = std::min(cols, std::max(1, n));
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return {usedCols * cellSize_.x + (usedCols - 1) * spacing_.x + pad.left + pad.right,
            rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y + pad.top + pad.bottom};
}

void GridLayoutGroup::arrange() {
    const RectF r = RectTransform::of(gameObject())->rect();
    const Padding pad = padding();
    const int cols = std::max(1, columnsInUse());
    int i = 0;
    for (RectTransform* c : layoutChildren()) {
        c->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        c->setSizeDelta(cellSize_);
        const int col = i % cols;
        const int row = i / cols;
        // y grows upward, so later rows are subtracted from the top edge.
        place(*c, {r.x + pad.left + static_cast<float>(col) * (cellSize_.x + spacing_.x),
                   r.y + r.h - pad.top - static_cast<float>(row) * (cellSize_.y + spacing_.y)});
        ++i;
    }
}

} // namespace eng
