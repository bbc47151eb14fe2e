/*
 * Flips the sprite renderer's enabled flag whenever the scene timer falls due.
 */
#include "city/Apple.h"

#include "city/SceneTimer.h"

#include "platform/SpriteRenderer.h"

void Apple::update()
{
    if (!SceneTimer::due(time, kPeriodSeconds)) return;
    if (auto* r = getComponent<eng::SpriteRenderer>()) r->setEnabled(!r->enabled());
}
