/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "platform/Button.h"

namespace eng {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick_.invoke();
}

} // namespace eng
