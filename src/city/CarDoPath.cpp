/*
 * Loops a tween along the waypoints and turns the car's sprite toward each new leg, with the angle
 * bands and drawing code it shares with Car. The tween's waypoint callback drives this: wayStep
 * faces the next point or, at the last one, starts a routine that pauses the tween and plays it
 * again after the rest.
 */
#include "city/CarDoPath.h"

#include "city/Car.h"
#include "foundation/Funstion.h"

#include "platform/Tweens.h"

void CarDoPath::start()
{
    if (waypoints.empty()) return;
    doTweenPath = eng::Tweens::path(transform(), waypoints, duration);
    doTweenPath->setEase(eng::Ease::Linear)
        .setLoops(-1)
        .setAutoKill(false)
        .onWaypoint([this](int index) { wayStep(index); })
        .onComplete([this] { onComplete(); });
    startRoutine(runPause());
}

void CarDoPath::onDestroy()
{
    if (doTweenPath) doTweenPath->kill();
}

void CarDoPath::wayStep(int index)
{
    const int n = static_cast<int>(waypoints.size());
    if (index + 1 < n) {
        // With 4 points, index 2 faces point 3; index 3 has no next point, so the car keeps its
        // facing.
        const eng::Vec3 next = waypoints[static_cast<std::size_t>(index + 1)];
        fixAngel({next.x, next.y});
    }
    if (index + 1 == n) startRoutine(runPause());
}

void CarDoPath::onComplete() { startRoutine(runPause()); }

void CarDoPath::fixAngel(eng::Vec2 toward)
{
    const eng::Vec3 own = transform().position();
    if (const auto facing = Car::facingFor(Funstion::AngleBetweenVector2(toward, {own.x, own.y})))
        Car::showFacing(*facing, spriteRenderer.get(), typeA, typeB, wheelTire.get());
}

eng::Routine CarDoPath::runPause()
{
    if (doTweenPath) doTweenPath->pause();
    co_await eng::waitSeconds(kPauseSeconds);
    if (doTweenPath) doTweenPath->play();
}
