#include "platform/LayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

namespace eng {

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* c = gameObject()->child(i);
        if (c->activeSelf()) out.push_back(RectTransform::of(c));
    }
    return out;
}

void LayoutGroup::place(RectTransform& child, Vec2 topLeft) {
    // Children of a layout hang from its top-left corner, so their anchored positions read
    // as distances from the top (what scrolling to a row needs).
    if (!(child.anchorMin() == Vec2{0.0f, 1.0f}) || !(child.anchorMax() == Vec2{0.0f, 1.0f}))
        child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const Vec2 s = child.size();
    const Vec2 p = child.pivot();
    const float z = child.transform().localPosition().z;
    child.transform().setLocalPosition({topLeft.x + p.x * s.x, topLeft.y - (1.0f - p.y) * s.y, z});
    child.acceptPlacement();
}

} // namespace eng
