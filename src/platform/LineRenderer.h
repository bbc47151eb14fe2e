// Draws a line through points (world or local to its object) with a width and a colour.
#pragma once

#include "platform/Renderer2D.h"

#include <vector>

namespace eng {

class LineRenderer : public Renderer2D {
public:
    const std::vector<Vec3>& points() const { return points_; }
    void setPoints(std::vector<Vec3> points) { points_ = std::move(points); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int n) { points_.resize(n > 0 ? static_cast<std::size_t>(n) : 0u); }
    // Sets one point; the list grows when needed.
    void setPosition(int index, Vec3 p);
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool w) { useWorldSpace_ = w; }
    // Width in world units.
    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    Bounds2D bounds() const override;
    void draw(const WorldDrawContext& context) override;
    bool shouldDraw() const override { return points_.size() >= 2 && Renderer2D::shouldDraw(); }

private:
    Vec3 worldPoint(Vec3 p) const;

    std::vector<Vec3> points_;
    bool useWorldSpace_ = true;
    float width_ = 0.1f;
    Color color_;
};

} // namespace eng
