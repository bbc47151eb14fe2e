// World queries over 2D colliders: the topmost collider at a point, and trigger contacts.
#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"

#include <utility>
#include <vector>

namespace eng {

class Collider2D;

class Physics2D {
public:
    // The collider at a world point that is drawn on top (by its object's renderer), nullptr
    // when none; only enabled colliders on active objects count.
    static Collider2D* overlapPoint(Vec2 world);
    static std::vector<Collider2D*> overlapPointAll(Vec2 world);

    // Finds pairs that began or ended touching since the last step (a trigger on either
    // side) and calls their enter and exit callbacks.
    void stepTriggers();
    void clear() { contacts_.clear(); }

private:
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> contacts_;
};

} // namespace eng
