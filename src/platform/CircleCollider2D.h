// Circle collider; its radius scales with the larger of the object's x and y scale.
#pragma once

#include "platform/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    float worldRadius() const;
    Bounds2D bounds() const override;
    bool overlapPoint(Vec2 world) const override { return (world - worldCenter()).length() <= worldRadius(); }

protected:
    float radiusForOverlap() const override { return worldRadius(); }

private:
    float radius_ = 0.5f;
};

} // namespace eng
