/*
 * Runs a check each minute that may create a plane from the template and tween it down across the
 * sky. When the tween completes, the plane ends itself through PlaneSky::endFlight().
 */
#include "city/PlaneSwamp.h"

#include "city/PlaneSky.h"
#include "city/SceneTimer.h"
#include "economy/PlayerManager.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

void PlaneSwamp::update()
{
    if (SceneTimer::due(time, kPeriodSeconds)) check();
}

PlaneSky* PlaneSwamp::check()
{
    // At hall level 2 the draw is 0 to 4, so one check in five sends a plane.
    if (eng::Random::range(0, PlayerManager::hallLevel + 3) != 0) return nullptr;
    if (!planePrelab) return nullptr;
    const float x = static_cast<float>(eng::Random::range(kStartXMin, kStartXMax));
    eng::GameObject* go = scene().instantiate(planePrelab, {x, kStartY, 0.0f}, gameObject());
    if (!go) return nullptr;
    go->transform().setRotationZ(0.0f);
    PlaneSky* plane = go->getComponent<PlaneSky>();
    const eng::Ref<eng::GameObject> ref = go;
    eng::Tweens::move(go->transform(), {x + kFlightDx, kEndY, 0.0f}, kFlightSeconds)
        ->setEase(eng::Ease::InQuad)
        .onComplete([ref] {
            // The flight lasts 40 s and the plane may be gone by then, so the callback goes
            // through the Ref.
            eng::GameObject* g = ref.get();
            if (!g) return;
            if (PlaneSky* p = g->getComponent<PlaneSky>())
                p->endFlight();
            else
                g->scene().destroy(g);
        });
    return plane;
}
