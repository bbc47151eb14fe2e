/*
 * Hides the object's sprite at start, then a routine waits delayToEnable seconds, looks the
 * renderer up again and shows it.
 */
#include "city/SpriteRenderEnableStart.h"

#include "platform/SpriteRenderer.h"

void SpriteRenderEnableStart::start()
{
    if (auto* r = getComponent<eng::SpriteRenderer>()) r->setEnabled(false);
    startRoutine(showLater(delayToEnable));
}

eng::Routine SpriteRenderEnableStart::showLater(int seconds)
{
    co_await eng::waitSeconds(seconds);
    if (auto* r = getComponent<eng::SpriteRenderer>()) r->setEnabled(true);
}
