/*
 * Hands the whole delay to the scene, keeping no timer here.
 */
#include "foundation/DelayToDestroyOnStart.h"

#include "platform/Scene.h"

void DelayToDestroyOnStart::start() { scene().destroy(gameObject(), time); }
