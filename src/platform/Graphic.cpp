/*
 * Projects an element's local rectangle to a screen quad and mixes its final colour, the two
 * values a drawing subclass hands to the renderer.
 */
#include "platform/Graphic.h"

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

#include <cmath>

namespace eng {

void Graphic::awake() { RectTransform::of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

QuadDraw Graphic::screenQuad(const RectF& r, const Camera& camera) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float ppu = camera.pixelsPerUnit();
    // The size takes the absolute scale and the sign becomes a flip below: an x scale of -2 gives
    // a doubled width with flipX set.
    const float w = r.w * std::fabs(s.x) * ppu;
    const float h = r.h * std::fabs(s.y) * ppu;
    // The centre is projected rather than a corner, so dst can be built evenly around it whatever
    // the rotation.
    const Vec2 c = camera.worldToScreen(t.transformPoint({r.x + r.w / 2.0f, r.y + r.h / 2.0f, 0.0f}));
    QuadDraw q;
    q.dst = {c.x - w / 2.0f, c.y - h / 2.0f, w, h};
    q.center = {w / 2.0f, h / 2.0f};
    q.angleClockwise = -t.rotationZ();
    q.flipX = s.x < 0.0f;
    q.flipY = s.y < 0.0f;
    return q;
}

Color Graphic::drawColor(const UiDrawContext& ctx) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * ctx.alpha};
}

} // namespace eng
