/*
 * Scrolls the content vertically by keeping the offset in the content's own anchored y, 0 at the
 * top and maxOffset at the bottom; drag, wheel and normalized position all go through setOffset,
 * which clamps it and notifies.
 */
#include "platform/ScrollRect.h"

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

ScrollRect::ScrollRect() {
    // The view itself does not darken when pressed.
    setTints(Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1});
}

float ScrollRect::maxOffset() const {
    if (!content_) return 0.0f;
    const float view = RectTransform::of(gameObject())->size().y;
    return std::max(0.0f, content_->size().y - view);
}

void ScrollRect::setOffset(float y) {
    if (!content_) return;
    y = std::clamp(y, 0.0f, maxOffset());
    const Vec2 p = content_->anchoredPosition();
    // An offset already in place, such as when a drag pushes on past either end, fires no event.
    if (p.y == y) return;
    content_->setAnchoredPosition({p.x, y});
    onValueChanged_.invoke(verticalNormalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() const {
    const float m = maxOffset();
    return m > 0.0f && content_ ? 1.0f - content_->anchoredPosition().y / m : 1.0f;
}

void ScrollRect::setVerticalNormalizedPosition(float n) { setOffset((1.0f - clamp01(n)) * maxOffset()); }

void ScrollRect::scrollBy(float units) {
    if (content_) setOffset(content_->anchoredPosition().y + units);
}

void ScrollRect::onDrag(const PointerEventData& e) {
    const Camera* cam = Camera::main();
    if (!cam || !isInteractable()) return;
    // World units per UI unit times pixels per world unit gives pixels per UI unit: at 2, a delta
    // of -10 pixels scrolls by +5.
    const float unitPx = std::fabs(transform().lossyScale().y) * cam->pixelsPerUnit();
    if (unitPx <= 0.0f) return;
    // Screen y grows downward; dragging up reveals what is below.
    scrollBy(-e.delta.y / unitPx);
}

void ScrollRect::onWheel(float steps) {
    if (isInteractable()) scrollBy(-steps * sensitivity_);
}

} // namespace eng
