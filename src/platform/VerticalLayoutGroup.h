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

    void arrange() override;
    Vec2 preferredSize() const override;

private:
    bool horizontal_ = false;
    float spacing_ = 0.0f;
};

} // namespace eng
