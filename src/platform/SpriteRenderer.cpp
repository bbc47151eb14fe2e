/*
 * Works out where a sprite lands in the world and on the screen. bounds() gives a box around the
 * whole sprite for culling, drawnBounds() narrows it to the part with content, and draw() turns
 * the same transform, pivot and flips into one quad in pixels. A negative scale mirrors the art
 * just as a flip does, so a flip and a negative scale on one axis cancel out.
 */
#include "platform/SpriteRenderer.h"

#include "platform/Renderer.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

Bounds2D SpriteRenderer::bounds() const {
    const Vec3 p = transform().position();
    // Without a sprite the box is a point at the object's position.
    if (!sprite_) return {p.xy(), p.xy()};
    const Vec3 s = transform().lossyScale();
    const Vec2 size = sprite_->size();
    const float w = size.x * std::fabs(s.x);
    const float h = size.y * std::fabs(s.y);
    // Rotation can swing the box out to its diagonal; a loose box is fine for culling.
    const float rot = transform().rotationZ();
    // Whole turns count as unrotated, so 360 or 720 degrees keep the tight box.
    if (std::fmod(std::fabs(rot), 360.0f) != 0.0f) {
        // With the pivot inside the sprite, no corner is farther from it than the diagonal: a 3 x
        // 4 sprite gets a radius of 5.
        const float r = std::sqrt(w * w + h * h);
        return {{p.x - r, p.y - r}, {p.x + r, p.y + r}};
    }
    const Vec2 pv = sprite_->pivot();
    // A negative scale measures the pivot from the other side. With p.x 10, w 4 and pivot 0.25 the
    // box runs from 9 to 13, mirrored from 7 to 11.
    const float left = p.x - (s.x < 0 ? (1.0f - pv.x) : pv.x) * w;
    const float bottom = p.y - (s.y < 0 ? (1.0f - pv.y) : pv.y) * h;
    return {{left, bottom}, {left + w, bottom + h}};
}

Bounds2D SpriteRenderer::drawnBounds() const {
    // Turned art is drawn through other scaling: its loose box stays.
    if (!sprite_ || sprite_->isPlaceholder() || std::fmod(std::fabs(transform().rotationZ()), 360.0f) != 0.0f) return bounds();
    const PixelRect full = sprite_->rect();
    const PixelRect c = sprite_->contentRect();
    if (full.w <= 0 || full.h <= 0) return bounds();
    const Vec3 p = transform().position();
    if (c.w <= 0 || c.h <= 0) return {p.xy(), p.xy()};
    const Vec3 s = transform().lossyScale();
    const Vec2 size = sprite_->size();
    const Vec2 pv = sprite_->pivot();
    // The content's edges about the pivot, in world units before flips (texture rows run down).
    const float fw = static_cast<float>(full.w);
    const float fh = static_cast<float>(full.h);
    // For example, content covering 20 to 50 of a 100 pixel rect, pivot 0.5 and size 2 gives x0 =
    // -0.6 and x1 = 0; mirrored, that becomes 0 to 0.6.
    float x0 = (static_cast<float>(c.x - full.x) / fw - pv.x) * size.x;
    float x1 = (static_cast<float>(c.x + c.w - full.x) / fw - pv.x) * size.x;
    float y0 = (static_cast<float>(full.y + full.h - c.y - c.h) / fh - pv.y) * size.y;
    float y1 = (static_cast<float>(full.y + full.h - c.y) / fh - pv.y) * size.y;
    // A flip mirrors the art about the pivot.
    if (flipX_ != (s.x < 0.0f)) {
        const float left = -x1;
        x1 = -x0;
        x0 = left;
    }
    if (flipY_ != (s.y < 0.0f)) {
        const float bottom = -y1;
        y1 = -y0;
        y0 = bottom;
    }
    const float sx = std::fabs(s.x);
    const float sy = std::fabs(s.y);
    return {{p.x + x0 * sx, p.y + y0 * sy}, {p.x + x1 * sx, p.y + y1 * sy}};
}

Renderer2D::Art SpriteRenderer::art() const {
    const Texture* t = sprite_ ? sprite_->texture().get() : nullptr;
    return {t, t ? t->version() : 0};
}

// Reads sprite_ without a null check, so shouldDraw() must have returned true first.
void SpriteRenderer::draw(const WorldDrawContext& ctx) {
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    const Vec2 size = sprite_->size();
    const float wpx = size.x * std::fabs(s.x) * ctx.pixelsPerUnit;
    const float hpx = size.y * std::fabs(s.y) * ctx.pixelsPerUnit;
    if (wpx <= 0.0f || hpx <= 0.0f) return;
    const bool fx = flipX_ != (s.x < 0.0f);
    const bool fy = flipY_ != (s.y < 0.0f);
    const Vec2 pv = sprite_->pivot();
    // Pivot in pixels from the drawn quad's top-left corner, after flipping.
    const float px = (fx ? 1.0f - pv.x : pv.x) * wpx;
    // The pivot counts up from the bottom while the screen counts down, hence 1 - pv.y when
    // unflipped: pivot 0.25 on 80 pixels lies 60 below the top, or 20 when flipped.
    const float py = (fy ? pv.y : 1.0f - pv.y) * hpx;
    const Vec2 at = ctx.camera.worldToScreen(p);
    QuadDraw q;
    q.dst = {at.x - px, at.y - py, wpx, hpx};
    q.center = {px, py};
    q.angleClockwise = -transform().rotationZ();
    q.flipX = fx;
    q.flipY = fy;
    q.tint = color_;
    ctx.renderer.drawSprite(*sprite_, q);
}

} // namespace eng
