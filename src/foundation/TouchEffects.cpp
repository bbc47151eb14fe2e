/*
 * Samples the first touch at intervals and marks its world position with a toast and an effect.
 * The effect comes from the pool when a Pools instance exists and is instantiated from touchGO
 * otherwise.
 */
#include "foundation/TouchEffects.h"

#include "foundation/Pools.h"
#include "foundation/Toast.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <cstdio>

void TouchEffects::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < time) return;
    // The next sample is due 0.1 s on whether or not there is a touch, so a held finger gives at
    // most about ten markers a second.
    time = now + 0.1f;
    if (eng::Input::touchCount() == 0) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec3 world = camera->screenToWorld(eng::Input::getTouch(0).position, 0.0f);
    TouchSwamp({world.x, world.y});
}

void TouchEffects::TouchSwamp(eng::Vec2 pos)
{
    // A debug text: always a decimal point, whatever the culture.
    char text[64];
    // A point at 1.5, -2 reads "(1.50, -2.00)".
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(pos.x), static_cast<double>(pos.y));
    Toast::show(text, Toast::red);
    eng::GameObject* effect = nullptr;
    if (Pools* pools = Pools::instane.get()) effect = Pools::GetObjectPool(pools->touchEffectList, touchGO, "touchEffect");
    else if (touchGO) effect = scene().instantiate(touchGO, eng::Vec3{0.0f, 0.0f, 0.0f});
    if (!effect) return;
    // Switched off for the move and on afterwards, so a reused effect becomes active anew at the
    // touched point.
    effect->setActive(false);
    effect->transform().setPosition({pos.x, pos.y, 0.0f});
    effect->setActive(true);
}
