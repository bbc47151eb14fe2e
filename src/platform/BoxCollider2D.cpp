/*
 * Works out the collider's world box from its centre, its size and the object's scale.
 */
#include "platform/BoxCollider2D.h"

#include "platform/Transform.h"

#include <cmath>

namespace eng {

Bounds2D BoxCollider2D::bounds() const {
    const Vec3 s = transform().lossyScale();
    const Vec2 c = worldCenter();
    // The absolute scale keeps min below max on mirrored objects: size 2 at scale -3 gives half 3.
    const Vec2 half{size_.x * std::fabs(s.x) / 2.0f, size_.y * std::fabs(s.y) / 2.0f};
    return {c - half, c + half};
}

} // namespace eng
