// Orthographic 2D camera: position from its transform, size (half the view height in world
// units), background colour, and conversions between world and screen pixels.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Renderer2D;

// World-space axis-aligned box.
struct Bounds2D {
    Vec2 min;
    Vec2 max;
    bool overlaps(const Bounds2D& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Camera : public Component {
public:
    bool affectsHitTest() const override { return true; }
    Camera();
    ~Camera() override;

    // The camera the game sees through: the first enabled camera tagged "MainCamera", else
    // the first enabled camera; nullptr when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size > 0.001f ? size : 0.001f; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    // Screen pixels: origin at the top-left corner, y down.
    static Vec2 screenSize();
    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec3 world) const;
    // The world point under a screen pixel, at z = depth.
    Vec3 screenToWorld(Vec2 screen, float depth = 0.0f) const;
    Bounds2D viewBounds() const;
    bool isVisible(const Bounds2D& worldBounds) const { return viewBounds().overlaps(worldBounds); }
    bool isVisible(const Renderer2D& renderer) const;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.55f, 0.78f, 0.92f, 1.0f};
};

} // namespace eng
