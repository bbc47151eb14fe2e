/*
 * Spawns a balloon on a timer and tweens it to its end point; a flight outlasts the period by 20
 * s, so two can overlap.
 */
#include "city/BaloonSwamp.h"

#include "city/SceneTimer.h"
#include "city/baloon.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

void BaloonSwamp::update()
{
    if (SceneTimer::due(time, kPeriodSeconds)) spawn();
}

baloon* BaloonSwamp::spawn()
{
    if (!planePrelab) return nullptr;
    eng::GameObject* go = scene().instantiate(planePrelab, kStart, gameObject());
    if (!go) return nullptr;
    go->transform().setRotationZ(0.0f);
    // A Ref instead of a raw pointer, as the balloon may be gone before its flight ends.
    const eng::Ref<eng::GameObject> ref = go;
    eng::Tweens::move(go->transform(), kEnd, kFlightSeconds)->onComplete([ref] {
        if (eng::GameObject* g = ref.get()) g->scene().destroy(g);
    });
    return go->getComponent<baloon>();
}
