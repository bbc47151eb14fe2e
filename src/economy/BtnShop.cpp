/*
 * Opens the shop on a tap and polls the free spin's availability to show or hide the mark.
 */
#include "economy/BtnShop.h"

#include "economy/DialogShop.h"
#include "economy/FreeShop.h"

#include "platform/Time.h"

#include <cmath>

void BtnShop::onClick() { DialogShop::ShowDialog(); }

void BtnShop::update()
{
    eng::GameObject* mark = iconNotification.get();
    if (!mark) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // At 12.7 seconds the next check is due at 17.
    time = static_cast<int>(std::floor(now)) + kCheckSeconds;
    mark->setActive(FreeShop::isSpinAvailable());
}
