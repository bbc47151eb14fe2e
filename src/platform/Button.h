// UI button: click listeners run when a press is released over it while it is interactable.
#pragma once

#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    UiEvent<>& onClick() { return onClick_; }
    void onPointerClick(const PointerEventData& event) override;

private:
    UiEvent<> onClick_;
};

} // namespace eng
