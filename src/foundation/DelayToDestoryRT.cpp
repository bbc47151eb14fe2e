/*
 * Enabling starts the wait that ends the object; ResetDelay swaps a running wait for a fresh one.
 */
#include "foundation/DelayToDestoryRT.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void DelayToDestoryRT::onEnable() { wait_ = startRoutine(waitThenEnd(time)); }

void DelayToDestoryRT::ResetDelay()
{
    if (wait_ != 0) stopRoutine(wait_);
    wait_ = startRoutine(waitThenEnd(time));
}

eng::Routine DelayToDestoryRT::waitThenEnd(float seconds)
{
    co_await eng::waitRealSeconds(seconds);
    // Cleared first, so ResetDelay won't try to stop a finished routine.
    wait_ = 0;
    if (isDeactiveOnly) gameObject()->setActive(false);
    else scene().destroy(gameObject());
}
