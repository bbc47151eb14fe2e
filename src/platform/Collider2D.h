// Base of 2D colliders: a shape in world space for pointer hits and trigger contacts.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"

#include <cstdint>
#include <functional>

namespace eng {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool t);
    // Colliders that exist with the trigger flag set, enabled or not: with none, no pair can
    // touch and the trigger step has nothing to look for.
    static int triggerCount() { return triggerCount_; }

    // Centre of the shape in world space.
    Vec2 worldCenter() const;
    virtual Bounds2D bounds() const = 0;
    virtual bool overlapPoint(Vec2 world) const = 0;
    bool overlaps(const Collider2D& other) const;
    // The pointer is over this collider and no UI element takes it.
    bool isPointerOver() const;
    std::uint64_t serial() const { return serial_; }

    // Contacts, checked once per frame; either side being a trigger counts.
    std::function<void(Collider2D& other)> onTriggerEnter;
    std::function<void(Collider2D& other)> onTriggerExit;

protected:
    // Circle-to-shape test used by overlaps(); boxes override it.
    virtual float radiusForOverlap() const { return -1.0f; }

private:
    Vec2 offset_;
    bool isTrigger_ = false;
    std::uint64_t serial_ = 0;
    static inline int triggerCount_ = 0;
};

} // namespace eng
