/*
 * Keeps a value within a range and mirrors it onto the anchors of the fill and handle; a press or
 * drag becomes a fraction of the slider's width and goes through setValue, which clamps, redraws
 * and notifies on a change.
 */
#include "platform/Slider.h"

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

#include <cmath>

namespace eng {

void Slider::setRange(float min, float max) {
    min_ = min;
    // A max below min collapses the range to the single value min.
    max_ = max > min ? max : min;
    setValue(value_);
}

float Slider::clampValue(float v) const {
    v = v < min_ ? min_ : (v > max_ ? max_ : v);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    refreshVisuals();
    onValueChanged_.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    refreshVisuals();
}

void Slider::setWholeNumbers(bool w) {
    wholeNumbers_ = w;
    setValue(value_);
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::refreshVisuals() {
    const float n = normalizedValue();
    if (fill_) {
        // The value becomes the right anchor, a share of the parent: 3 in a range of 2 to 6 gives
        // n = 0.25, so the fill spans the left quarter.
        fill_->setAnchors({0.0f, 0.0f}, {n, 1.0f});
        fill_->setSizeDelta({});
        fill_->setPivot({0.5f, 0.5f});
        fill_->setAnchoredPosition({});
    }
    if (handle_) {
        handle_->setAnchors({n, 0.0f}, {n, 1.0f});
        handle_->setAnchoredPosition({0.0f, 0.0f});
    }
}

void Slider::setFromScreen(Vec2 screen) {
    const Camera* cam = Camera::main();
    if (!cam) return;
    RectTransform* rt = RectTransform::of(gameObject());
    // The point is taken at the slider's own depth, then into its local space, where rect() is
    // measured.
    const Vec3 local = transform().inverseTransformPoint(cam->screenToWorld(screen, transform().position().z));
    const RectF r = rt->rect();
    if (r.w <= 0.0f) return;
    setNormalizedValue(clamp01((local.x - r.x) / r.w));
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setFromScreen(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
    if (isInteractable()) setFromScreen(e.position);
}

} // namespace eng
