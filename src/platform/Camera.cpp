/*
 * Converts between world units and screen pixels for an unrotated 2D view, and picks the camera
 * the game looks through. Each camera stays registered from construction to destruction, and the
 * search for the main one walks that registry. One pixels-per-unit scale, taken from the screen
 * height, serves both axes.
 */
#include "platform/Camera.h"

#include "platform/AppServices.h"
#include "platform/Registry.h"
#include "platform/Renderer2D.h"

namespace eng {

Camera::Camera() { Registry<Camera>::add(this); }

Camera::~Camera() { Registry<Camera>::remove(this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry<Camera>::all()) {
        if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

// A size of zero or less reads as 1, which keeps the divisions by width, height and scale finite.
Vec2 Camera::screenSize() {
    const AppServices& app = AppServices::current();
    return {static_cast<float>(app.screenWidth() > 0 ? app.screenWidth() : 1),
            static_cast<float>(app.screenHeight() > 0 ? app.screenHeight() : 1)};
}

// The view is twice the size tall: 1000 pixels at size 5 give 100 pixels per unit.
float Camera::pixelsPerUnit() const { return screenSize().y / (2.0f * orthographicSize_); }

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Vec3 c = transform().position();
    const Vec2 s = screenSize();
    const float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + s.x / 2.0f, s.y / 2.0f - (world.y - c.y) * ppu};
}

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
    const Vec3 c = transform().position();
    const Vec2 s = screenSize();
    const float ppu = pixelsPerUnit();
    return {c.x + (screen.x - s.x / 2.0f) / ppu, c.y + (s.y / 2.0f - screen.y) / ppu, depth};
}

Bounds2D Camera::viewBounds() const {
    const Vec3 c = transform().position();
    const Vec2 s = screenSize();
    const float halfH = orthographicSize_;
    const float halfW = halfH * s.x / s.y;
    return {{c.x - halfW, c.y - halfH}, {c.x + halfW, c.y + halfH}};
}

bool Camera::isVisible(const Renderer2D& renderer) const { return isVisible(renderer.bounds()); }

} // namespace eng
