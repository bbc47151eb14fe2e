// UI slider: a value between min and max shown by a fill rectangle and a handle, dragged
// left to right.
#pragma once

#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamped into the range (and rounded with whole numbers); notifies on a change.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * n); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool w);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    // The fill grows from the left edge of its parent; the handle rides on the value.
    void setFillRect(RectTransform* fill) { fill_ = fill; refreshVisuals(); }
    void setHandleRect(RectTransform* handle) { handle_ = handle; refreshVisuals(); }
    void refreshVisuals();

    void onPointerDown(const PointerEventData& event) override;
    bool takesDrag() const override { return true; }
    void onDrag(const PointerEventData& event) override;

private:
    float clampValue(float v) const;
    void setFromScreen(Vec2 screen);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
    UiEvent<float> onValueChanged_;
};

} // namespace eng
