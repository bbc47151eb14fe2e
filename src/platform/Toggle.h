// UI toggle: an on/off value flipped by a click. Its value-changed event fires on every
// change, also one set from code (setIsOnWithoutNotify stays quiet).
#pragma once

#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace eng {

class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    // Shown while on (the check mark).
    Graphic* graphic() const { return graphic_; }
    void setGraphic(Graphic* g);
    void onPointerClick(const PointerEventData& event) override;

private:
    void showGraphic();

    bool isOn_ = true;
    Graphic* graphic_ = nullptr;
    UiEvent<bool> onValueChanged_;
};

} // namespace eng
