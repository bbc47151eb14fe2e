// Places children in cells of one size, rows from the top-left, a fixed number of columns
// (or as many as fit the width).
#pragma once

#include "platform/UiRevision.h"

#include "platform/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 s) { detail::uiChangedAt(gameObject()); cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s) { detail::uiChangedAt(gameObject()); spacing_ = s; }
    // 0: as many columns as fit the width.
    int columnCount() const { return columns_; }
    void setColumnCount(int c) { detail::uiChangedAt(gameObject()); columns_ = c < 0 ? 0 : c; }

    void arrange() override;
    Vec2 preferredSize() const override;
    int columnsInUse() const;

private:
    Vec2 cellSize_{100.0f, 100.0f};
    Vec2 spacing_;
    int columns_ = 0;
};

} // namespace eng
