/*
 * Computes a UI element's rectangle from its parent's and keeps the element in place when that
 * parent changes. rect() asks size(), which asks the parent's rect(), so a call can climb the
 * hierarchy; a cache keyed on a shared revision spares repeats. Placement calls remember the
 * parent and its rectangle, and layoutPass() compares these with the present ones, shifts the
 * element and tells size listeners.
 */
#include "platform/RectTransform.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

#include <algorithm>

namespace eng {

RectTransform* RectTransform::of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->getComponent<RectTransform>()) return r;
    return object->addComponent<RectTransform>();
}

void RectTransform::onAttached() { transform().ui_ = true; }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) {
        // Nothing moves; the parent is remembered as it is now, as for any placement.
        if (gameObject()) track();
        return;
    }
    // The anchored position and the size stay as they were under the old anchors.
    const Vec2 before = anchoredPosition();
    // Both values are read before the anchors change, since each is worked out from them.
    const Vec2 keepSize = size();
    anchorMin_ = min;
    anchorMax_ = max;
    detail::rectsChangedAt(gameObject());
    if (gameObject()) {
        setAnchoredPosition(before);
        setSize(keepSize);
    }
}

// Without a parent rectangle this is all zeros, so anchors have no effect: the size is sizeDelta
// and the anchored position equals the local one.
RectF RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    const RectTransform* pr = p ? p->getComponent<RectTransform>() : nullptr;
    return pr ? pr->rect() : RectF{};
}

Vec2 RectTransform::referencePoint(const RectF& parent) const {
    // The pivot picks the point between the anchors: in a parent of {-270, -480, 540, 960},
    // anchors 0 to 1 with pivot 0.5 give (0, 0), and both anchors at 1 give (270, 480).
    const Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.w * a.x, parent.y + parent.h * a.y};
}

Vec2 RectTransform::anchoredPosition() const {
    if (!gameObject()) return {};
    return transform().localPosition().xy() - referencePoint(parentRect());
}

// Needs an attached element, since gameObject() is used unchecked.
void RectTransform::track() {
    GameObject* p = gameObject()->parent();
    const RectTransform* parent = p ? p->getComponent<RectTransform>() : nullptr;
    const RectF pr = parent ? parent->rect() : RectF{};
    // Only the layout reads the remembered placement; the moves it makes reach the hit test.
    if (!tracked_ || trackedParent_ != p || !(trackedParentRect_ == pr)) detail::layoutChangedAt(gameObject());
    // Taken only the first time, so a later size change still differs from it and layoutPass()
    // reports it.
    if (!tracked_) trackedSize_ = size();
    tracked_ = true;
    trackedParent_ = p;
    trackedParentRect_ = pr;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Remember the parent as it is now, so a later change of it keeps this placement.
    track();
    const Vec2 at = referencePoint(parentRect()) + p;
    const Vec3 lp = transform().localPosition();
    transform().setLocalPosition({at.x, at.y, lp.z});
}

void RectTransform::setSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    detail::rectsChangedAt(gameObject());
}

Vec2 RectTransform::size() const {
    const RectF pr = gameObject() ? parentRect() : RectF{};
    return {pr.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, pr.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::setSize(Vec2 s) {
    const RectF pr = gameObject() ? parentRect() : RectF{};
    // Inverse of size(): under a parent 540 wide with anchors 0 to 1, a width of 500 stores a
    // delta of -40.
    setSizeDelta({s.x - pr.w * (anchorMax_.x - anchorMin_.x), s.y - pr.h * (anchorMax_.y - anchorMin_.y)});
}

RectF RectTransform::rect() const {
    if (cachedRevision_ != detail::rectRevision) {
        cachedRect_ = computeRect();
        cachedRevision_ = detail::rectRevision;
    }
    return cachedRect_;
}

RectF RectTransform::computeRect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::stretchToParent() {
    detail::rectsChangedAt(gameObject());
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {};
    pivot_ = {0.5f, 0.5f};
    // Comes last because the reference point depends on the new anchors and pivot.
    if (gameObject()) setAnchoredPosition({});
}

RectF RectTransform::screenRect() const {
    const Camera* cam = Camera::main();
    if (!cam || !gameObject()) return {};
    const RectF r = rect();
    const Vec2 a = cam->worldToScreen(transform().transformPoint({r.x, r.y, 0.0f}));
    const Vec2 b = cam->worldToScreen(transform().transformPoint({r.x + r.w, r.y + r.h, 0.0f}));
    // The minimum and absolute values keep the box positive when the view or a negative scale
    // swaps the corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    const Camera* cam = Camera::main();
    if (!cam || !gameObject()) return false;
    // The pixel is projected at the element's own depth, then taken into local space, so rotation
    // and scale count here.
    const Vec3 local = transform().inverseTransformPoint(cam->screenToWorld(screen, transform().position().z));
    return rect().contains(local.xy());
}

int RectTransform::addSizeListener(std::function<void()> listener) {
    sizeListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void RectTransform::removeSizeListener(int id) {
    std::erase_if(sizeListeners_, [id](const auto& e) { return e.first == id; });
}

void RectTransform::layoutPass() {
    GameObject* p = gameObject()->parent();
    const RectTransform* parent = p ? p->getComponent<RectTransform>() : nullptr;
    const RectF pr = parent ? parent->rect() : RectF{};
    // A new parent causes no shift and no listener call in this pass, even if the size differs.
    if (!tracked_ || p != trackedParent_) {
        // New here (or moved to another parent): take the current placement as authored.
        tracked_ = true;
        trackedParent_ = p;
        trackedParentRect_ = pr;
        trackedSize_ = size();
        return;
    }
    if (!(pr == trackedParentRect_)) {
        // For anchors at 1, a centred parent growing from 540 to 600 wide moves the reference
        // point from 270 to 300, so the element shifts by 30. Adding to the current position keeps
        // any offset a tween has made.
        const Vec2 shift = referencePoint(pr) - referencePoint(trackedParentRect_);
        trackedParentRect_ = pr;
        transform().setLocalPosition(transform().localPosition() + Vec3{shift.x, shift.y, 0.0f});
    }
    const Vec2 s = size();
    if (!(s == trackedSize_)) {
        trackedSize_ = s;
        // A copy, so listeners may add or remove others during the loop; one removed meanwhile is
        // still called this time.
        const auto listeners = sizeListeners_;
        for (const auto& [id, fn] : listeners)
            if (fn) fn();
    }
}

} // namespace eng
