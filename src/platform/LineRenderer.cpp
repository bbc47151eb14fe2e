/*
 * Keeps a list of points as one polyline and, for both bounds and drawing, passes each through
 * worldPoint, so the two agree on whether points are in world or local space.
 */
#include "platform/LineRenderer.h"

#include "platform/Renderer.h"
#include "platform/Transform.h"

#include <algorithm>

namespace eng {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= points_.size()) points_.resize(static_cast<std::size_t>(index) + 1);
    points_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::worldPoint(Vec3 p) const { return useWorldSpace_ ? p : transform().transformPoint(p); }

Bounds2D LineRenderer::bounds() const {
    if (points_.empty()) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    // Starting from the first point rather than from zero keeps the origin out of the box when the
    // line is elsewhere.
    Bounds2D b{worldPoint(points_[0]).xy(), worldPoint(points_[0]).xy()};
    for (const Vec3& p : points_) {
        const Vec2 w = worldPoint(p).xy();
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    // Half the width lies on either side of the points: 0.1 widens the box by 0.05 each way.
    const float h = width_ / 2.0f;
    b.min = b.min - Vec2{h, h};
    b.max = b.max + Vec2{h, h};
    return b;
}

void LineRenderer::draw(const WorldDrawContext& ctx) {
    std::vector<Vec2> screen;
    screen.reserve(points_.size());
    for (const Vec3& p : points_) screen.push_back(ctx.camera.worldToScreen(worldPoint(p)));
    ctx.renderer.drawPolyline(screen, width_ * ctx.pixelsPerUnit, color_);
}

} // namespace eng
