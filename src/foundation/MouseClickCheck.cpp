/*
 * Stores the time of each press and compares it on release: 0.15 s apart fires clickEvent, 0.25 s
 * does not.
 */
#include "foundation/MouseClickCheck.h"

void MouseClickCheck::buttonDown(int button, double time)
{
    if (button < 0 || button >= static_cast<int>(buttonTime.size())) return;
    buttonTime[static_cast<std::size_t>(button)] = time;
}

void MouseClickCheck::buttonUp(int button, double time)
{
    if (button < 0 || button >= static_cast<int>(buttonTime.size())) return;
    if (time - buttonTime[static_cast<std::size_t>(button)] < kTapSeconds && clickEvent) clickEvent(button);
}
