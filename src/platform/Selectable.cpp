/*
 * Records presses from the pointer events and leaves the look to refreshTint, which picks the tint
 * afresh from the current state, so the handlers set no colour themselves.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"

namespace eng {

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableFor(gameObject()); }

Graphic* Selectable::targetGraphic() const { return targetGraphic_ ? targetGraphic_ : getComponent<Graphic>(); }

void Selectable::setTints(Color normal, Color pressed, Color disabled) {
    normalTint_ = normal;
    pressedTint_ = pressed;
    disabledTint_ = disabled;
}

void Selectable::onPointerDown(const PointerEventData&) {
    detail::uiChanged();
    pressed_ = true;
}

void Selectable::onPointerUp(const PointerEventData&) {
    detail::uiChanged();
    pressed_ = false;
}

void Selectable::onPointerClick(const PointerEventData&) {}

void Selectable::onDrag(const PointerEventData&) {}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled is tested first: a widget switched off while held, by its own flag or a canvas
    // group, shows the disabled tint, not the pressed one.
    if (!isInteractable()) g->setTint(disabledTint_);
    else if (pressed_) g->setTint(pressedTint_);
    else g->setTint(normalTint_);
}

} // namespace eng
