// Clips the drawing (and the pointer) of a UI element's children to its rectangle.
#pragma once

#include "platform/Component.h"

namespace eng {

class RectMask : public Component {
public:
    bool affectsHitTest() const override { return true; }
};

} // namespace eng
