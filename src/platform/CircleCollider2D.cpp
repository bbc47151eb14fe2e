/*
 * Derives a circle's world radius and enclosing box from its object's scale.
 */
#include "platform/CircleCollider2D.h"

#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CircleCollider2D::worldRadius() const {
    const Vec3 s = transform().lossyScale();
    // Absolute values keep mirrored objects positive: radius 0.5 at scale (-2, 1) gives 1.
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds2D CircleCollider2D::bounds() const {
    const Vec2 c = worldCenter();
    const float r = worldRadius();
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

} // namespace eng
