// Stacks children top to bottom (or, as HorizontalLayoutGroup, left to right) with spacing.
#pragma once

#include "platform/LayoutGroup.h"

namespace eng {

class VerticalLayoutGroup : public LayoutGroup {
public:
    explicit VerticalLayoutGroup(bool horizontal = false) : horizontal_(horizontal) {}

    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    bool isHorizontal() const { return horizontal_; }
    // Left to right only: a child that would reach past the width starts a new row below,
    // rows `spacing` apart, each row placed by the child alignment.
    bool wrapRows() const { return wrapRows_; }
    void setWrapRows(bool on) { wrapRows_ = on; }

    void arrange() override;
    Vec2 preferredSize() const override;

private:
    bool horizontal_ = false;
    float spacing_ = 0.0f;
    bool wrapRows_ = false;

    struct Row {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Row> rows(const std::vector<RectTransform*>& children, float innerWidth) const;
    void arrangeRows();
};

} // namespace eng
