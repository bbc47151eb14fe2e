// Axis-aligned box collider; its size scales with the object.
#pragma once

#include "platform/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Bounds2D bounds() const override;
    bool overlapPoint(Vec2 world) const override { return bounds().contains(world); }

private:
    Vec2 size_{1.0f, 1.0f};
};

} // namespace eng
