/*
 * Stores an on/off value and enables or disables the graphic to match before listeners run.
 */
#include "platform/Toggle.h"

#include "platform/Graphic.h"

namespace eng {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    onValueChanged_.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

// The graphic that is replaced keeps the enabled state it last had.
void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic();
}

void Toggle::showGraphic() {
    if (graphic_) graphic_->setEnabled(isOn_);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

} // namespace eng
