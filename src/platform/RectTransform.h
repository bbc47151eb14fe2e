// The rectangle of a UI element inside its parent's: anchors, pivot, anchored position and
// size. The transform's local position stays the truth (tweens move it); when the parent's
// rectangle changes (a window resize), the element keeps its anchored position.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UiRevision.h"

#include <functional>
#include <vector>

namespace eng {

struct RectF {
    float x = 0.0f; // left
    float y = 0.0f; // bottom
    float w = 0.0f;
    float h = 0.0f;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w / 2.0f, y + h / 2.0f}; }
    bool operator==(const RectF&) const = default;
};

class RectTransform : public Component {
public:
    RectTransform() = default;

    // The object's RectTransform, added when missing.
    static RectTransform* of(GameObject* object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 v) { setAnchors(v, anchorMax_); }
    void setAnchorMax(Vec2 v) { setAnchors(anchorMin_, v); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) {
        if (!(p == pivot_)) detail::rectsChangedAt(gameObject());
        pivot_ = p;
    }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s);

    // Position of the pivot relative to the anchors' reference point in the parent.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Size in the element's own units (anchored stretch plus sizeDelta).
    Vec2 size() const;
    void setSize(Vec2 s);
    // The rectangle in local coordinates (pivot at the origin).
    RectF rect() const;
    RectF parentRect() const;
    // Makes this element fill its parent (anchors 0..1, no size delta, centred).
    void stretchToParent();

    // True when the screen pixel lies inside the rectangle as the camera shows it.
    bool containsScreenPoint(Vec2 screen) const;
    // Screen box of the rectangle through the main camera (ignores rotation).
    RectF screenRect() const;

    // Listeners told when the size of the rectangle changes (a resize, an anchor change).
    int addSizeListener(std::function<void()> listener);
    void removeSizeListener(int id);

    // Layout pass step, parents first: follows parent changes, reports size changes.
    void layoutPass();
    // A layout group placed this element: take the parent's rectangle as it is now.
    void acceptPlacement() { track(); }

protected:
    void onAttached() override;

private:
    Vec2 referencePoint(const RectF& parent) const;
    RectF computeRect() const;
    void track();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    bool tracked_ = false;
    // The parent object (its rectangle may be added after this element was placed).
    const GameObject* trackedParent_ = nullptr;
    RectF trackedParentRect_;
    Vec2 trackedSize_;
    std::vector<std::pair<int, std::function<void()>>> sizeListeners_;
    // rect() as of rectRevision cachedRevision_.
    mutable RectF cachedRect_;
    mutable std::uint64_t cachedRevision_ = 0;
    int lastListenerId_ = 0;
};

} // namespace eng
