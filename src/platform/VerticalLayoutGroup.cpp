#include "platform/VerticalLayoutGroup.h"

#include "platform/RectTransform.h"

namespace eng {

Vec2 VerticalLayoutGroup::preferredSize() const {
    const Padding pad = padding();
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
    RectTransform* self = RectTransform::of(gameObject());
    const RectF r = self->rect();
    const Padding pad = padding();
    const int col = static_cast<int>(childAlignment()) % 3;
    const int row = static_cast<int>(childAlignment()) / 3;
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
            place(*c, {x, r.y + r.h - pad.top - (innerH - s.y) * static_cast<float>(row) / 2.0f});
            x += s.x + spacing_;
        } else {
            place(*c, {r.x + pad.left + (innerW - s.x) * static_cast<float>(col) / 2.0f, y});
            y -= s.y + spacing_;
        }
    }
}

} // namespace eng
