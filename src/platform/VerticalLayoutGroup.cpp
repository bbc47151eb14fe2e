/*
 * Places children one after another along one axis, or in wrapped rows when horizontal with
 * wrapping on. Arranging and measuring choose between these by the same test and share the row
 * breaking, so the reported size agrees with the layout. Positions start at the top edge and y
 * grows upward, so each step down subtracts.
 */
#include "platform/VerticalLayoutGroup.h"

#include "platform/RectTransform.h"

#include <algorithm>

namespace eng {

std::vector<VerticalLayoutGroup::Row> VerticalLayoutGroup::rows(const std::vector<RectTransform*>& children,
                                                                float innerWidth) const {
    std::vector<Row> out;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 s = children[i]->size();
        // With width 100, spacing 10 and three children 40 wide, two make 90 and the third would
        // make 140, so it starts a new row. A child wider than the whole width gets a row to
        // itself. The 0.01 keeps rounding from breaking a row that fits exactly.
        if (out.empty() || (out.back().count > 0 && out.back().width + spacing_ + s.x > innerWidth + 0.01f))
            out.push_back(Row{i, 0, 0.0f, 0.0f});
        Row& row = out.back();
        row.width += (row.count > 0 ? spacing_ : 0.0f) + s.x;
        row.height = std::max(row.height, s.y);
        ++row.count;
    }
    return out;
}

void VerticalLayoutGroup::arrangeRows() {
    const RectF r = RectTransform::of(gameObject())->rect();
    const Padding pad = padding();
    // The alignment value holds column and row in one number: 5 gives column 2 and row 1, which is
    // right and middle.
    const int col = static_cast<int>(childAlignment()) % 3;
    const int rowAlign = static_cast<int>(childAlignment()) / 3;
    const float innerW = r.w - pad.left - pad.right;
    const auto children = layoutChildren();
    const auto laid = rows(children, innerW);
    float total = 0.0f;
    for (std::size_t i = 0; i < laid.size(); ++i) total += laid[i].height + (i > 0 ? spacing_ : 0.0f);
    // Row 0, 1 or 2 puts none, half or all of the spare height above the block: with 40 spare, row
    // 1 starts it 20 lower.
    float y = r.y + r.h - pad.top - (r.h - pad.top - pad.bottom - total) * static_cast<float>(rowAlign) / 2.0f;
    for (const Row& row : laid) {
        float x = r.x + pad.left + (innerW - row.width) * static_cast<float>(col) / 2.0f;
        for (std::size_t i = row.first; i < row.first + row.count; ++i) {
            const Vec2 s = children[i]->size();
            // Each child is centred in its row's height: 30 high in a row of 50, it sits 10 lower.
            place(*children[i], {x, y - (row.height - s.y) / 2.0f});
            x += s.x + spacing_;
        }
        y -= row.height + spacing_;
    }
}

Vec2 VerticalLayoutGroup::preferredSize() const {
    const Padding pad = padding();
    if (horizontal_ && wrapRows_) {
        // Rows break at the object's current width, so the preferred height changes with that
        // width.
        const float innerW = RectTransform::of(gameObject())->size().x - pad.left - pad.right;
        float width = 0.0f;
        float height = 0.0f;
        const auto laid = rows(layoutChildren(), innerW);
        for (std::size_t i = 0; i < laid.size(); ++i) {
            width = std::max(width, laid[i].width);
            height += laid[i].height + (i > 0 ? spacing_ : 0.0f);
        }
        return {width + pad.left + pad.right, height + pad.top + pad.bottom};
    }
    float along = 0.0f;
    float across = 0.0f;
    const auto children = layoutChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 s = children[i]->size();
        along += (horizontal_ ? s.x : s.y) + (i > 0 ? spacing_ : 0.0f);
        across = std::max(across, horizontal_ ? s.y : s.x);
    }
    if (horizontal_) return {along + pad.left + pad.right, across + pad.top + pad.bottom};
    return {across + pad.left + pad.right, along + pad.top + pad.bottom};
}

void VerticalLayoutGroup::arrange() {
    if (horizontal_ && wrapRows_) {
        arrangeRows();
        return;
    }
    RectTransform* self = RectTransform::of(gameObject());
    const RectF r = self->rect();
    const Padding pad = padding();
    const int col = static_cast<int>(childAlignment()) % 3;
    const int row = static_cast<int>(childAlignment()) / 3;
    // Includes the padding, so subtracting it from the full size leaves just the spare space.
    const Vec2 need = preferredSize();
    const float innerW = r.w - pad.left - pad.right;
    const float innerH = r.h - pad.top - pad.bottom;
    float x = r.x + pad.left;
    float y = r.y + r.h - pad.top;
    // The block of children sits by the alignment along the stacking axis.
    if (horizontal_) x += (r.w - need.x) * static_cast<float>(col) / 2.0f;
    else y -= (r.h - need.y) * static_cast<float>(row) / 2.0f;
    for (RectTransform* c : layoutChildren()) {
        const Vec2 s = c->size();
        if (horizontal_) {
            // Across the stacking axis each child is aligned on its own, by its own size.
            place(*c, {x, r.y + r.h - pad.top - (innerH - s.y) * static_cast<float>(row) / 2.0f});
            x += s.x + spacing_;
        } else {
            place(*c, {r.x + pad.left + (innerW - s.x) * static_cast<float>(col) / 2.0f, y});
            y -= s.y + spacing_;
        }
    }
}

} // namespace eng
