/*
 * Tests 2D shapes for overlap and keeps a running count of triggers. A collider joins the registry
 * when built and leaves it when destroyed. overlaps() picks its test from the radius each side
 * reports, a negative one meaning that the shape is tested by its bounds.
 */
#include "platform/Collider2D.h"

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <algorithm>

namespace eng {

Collider2D::Collider2D() : serial_(Registry<Collider2D>::nextSerial()) { Registry<Collider2D>::add(this); }

Collider2D::~Collider2D() {
    if (isTrigger_) --triggerCount_;
    Registry<Collider2D>::remove(this);
}

void Collider2D::setTrigger(bool t) {
    if (t == isTrigger_) return;
    // The early return above keeps the shared count exact: setting the same value twice must not
    // count twice.
    triggerCount_ += t ? 1 : -1;
    isTrigger_ = t;
}

Vec2 Collider2D::worldCenter() const {
    const Vec3 s = transform().lossyScale();
    return transform().position().xy() + Vec2{offset_.x * s.x, offset_.y * s.y};
}

bool Collider2D::overlaps(const Collider2D& other) const {
    const float ra = radiusForOverlap();
    const float rb = other.radiusForOverlap();
    if (ra >= 0.0f && rb >= 0.0f) return (worldCenter() - other.worldCenter()).length() <= ra + rb;
    if (ra >= 0.0f || rb >= 0.0f) {
        // Circle against box: nearest point of the box to the circle's centre.
        const Collider2D& circle = ra >= 0.0f ? *this : other;
        const Collider2D& box = ra >= 0.0f ? other : *this;
        // The box's radius is negative, so the larger value is the circle's: 0.5 and -1 give 0.5.
        const float r = std::max(ra, rb);
        const Vec2 c = circle.worldCenter();
        const Bounds2D b = box.bounds();
        // A centre inside the box clamps to itself, so the distance is 0 and the shapes overlap.
        const Vec2 nearest{std::clamp(c.x, b.min.x, b.max.x), std::clamp(c.y, b.min.y, b.max.y)};
        return (nearest - c).length() <= r;
    }
    return bounds().overlaps(other.bounds());
}

bool Collider2D::isPointerOver() const { return Input::colliderUnderPointer() == this; }

} // namespace eng
