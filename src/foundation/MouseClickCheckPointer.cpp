#include "foundation/MouseClickCheck.h"

#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Time.h"

void MouseClickCheck::pollPointer(const eng::Collider2D& collider)
{
    // Presses and releases first: the pointer test is only worth it in a frame that has one.
    if (!eng::Input::pointerEvent() || !collider.isPointerOver()) return;
    const double now = eng::Time::timeAsDouble();
    for (int button = 0; button < static_cast<int>(buttonTime.size()); ++button) {
        if (eng::Input::getMouseButtonDown(button)) buttonDown(button, now);
        if (eng::Input::getMouseButtonUp(button)) buttonUp(button, now);
    }
}
