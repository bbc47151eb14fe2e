// Base of UI widgets the pointer works (button, toggle, slider, input field): interactable
// flag, pressed and disabled tints, and overridable pointer handlers.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Graphic;

struct PointerEventData {
    Vec2 position;       // screen pixels
    Vec2 pressPosition;
    Vec2 delta;
    int button = 0;
};

class Selectable : public Component {
public:
    bool affectsHitTest() const override { return true; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { detail::uiChangedAt(gameObject()); interactable_ = v; }
    // Interactable here and in every canvas group above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // The graphic tinted for the pressed and disabled looks; defaults to one on this object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    Color normalTint() const { return normalTint_; }
    Color pressedTint() const { return pressedTint_; }
    Color disabledTint() const { return disabledTint_; }
    void setTints(Color normal, Color pressed, Color disabled);

    virtual void onPointerDown(const PointerEventData& event);
    virtual void onPointerUp(const PointerEventData& event);
    virtual void onPointerClick(const PointerEventData& event);
    // Drag steps; only widgets that take drags (slider, scroll view) get them.
    virtual bool takesDrag() const { return false; }
    virtual void onDrag(const PointerEventData& event);

    // Sets the tint of the target graphic from the state; the UI pass calls it each frame.
    void refreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* targetGraphic_ = nullptr;
    Color normalTint_{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace eng
