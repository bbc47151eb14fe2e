/*
 * Keeps a crew at its wanted size and its idle members busy, with the choice of target left to the
 * caller's picker.
 */
#include "buildings/WorkerCrew.h"

#include "city/Worker.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

int WorkerCrew::hire(eng::Scene& scene, eng::GameObject* workers, eng::GameObject* outputPoint,
                     const eng::Template& prelab, int wanted, int cap, const Picker& pick)
{
    if (!workers || !prelab) return 0;
    // The crew is counted by the children of workers. Wanting 5 with 2 present and a cap of 1
    // hires 1; a surplus gives a negative n, so nobody is hired or removed.
    int n = wanted - workers->childCount();
    if (cap >= 0) n = std::min(n, cap);
    int hired = 0;
    for (int i = 0; i < n; ++i) {
        const eng::Vec3 at = outputPoint ? outputPoint->transform().position() : workers->transform().position();
        eng::GameObject* go = scene.instantiate(prelab, at, workers);
        if (!go) break;
        go->transform().setLocalRotationZ(0.0f);
        ++hired;
        if (Worker* worker = go->getComponent<Worker>()) worker->setTarget(pick ? pick() : nullptr);
    }
    return hired;
}

void WorkerCrew::retarget(eng::GameObject* workers, const Picker& pick)
{
    // Calling an empty std::function throws, so a missing picker ends the pass here.
    if (!workers || !pick) return;
    for (int i = 0; i < workers->childCount(); ++i) {
        Worker* worker = workers->child(i)->getComponent<Worker>();
        // Only an idle worker takes the pick, so a busy crew costs no search.
        if (worker && !worker->hasTarget()) worker->setTarget(pick());
    }
}

bool WorkerCrew::takeDue(int& next, int period)
{
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < static_cast<float>(next)) return false;
    // Counts from now, not from the old next: at 12.7 s with a period of 5, next becomes 17, and
    // missed periods are not made up.
    next = static_cast<int>(std::floor(now)) + period;
    return true;
}
