// Vertical scroll view: its content (anchored at the top) slides under the pointer's drag
// and the wheel, kept within the content's height; it clips what it shows to its rectangle.
#pragma once

#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Selectable {
public:
    ScrollRect();

    RectTransform* content() const { return content_; }
    void setContent(RectTransform* c) { content_ = c; }
    // Wheel step in UI units.
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float n);
    // Moves the content by UI units (positive shows what is further down).
    void scrollBy(float units);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    bool takesDrag() const override { return true; }
    void onDrag(const PointerEventData& event) override;
    void onWheel(float steps);

private:
    float maxOffset() const;
    void setOffset(float y);

    RectTransform* content_ = nullptr;
    float sensitivity_ = 40.0f;
    UiEvent<float> onValueChanged_;
};

} // namespace eng
