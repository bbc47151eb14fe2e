/*
 * Moves a machine part to a random listed place at each timed check and plays its effect, idling
 * in between.
 */
#include "city/MachineMove.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

void MachineMove::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < static_cast<float>(time)) return;
    // The fraction is dropped, so a check at 5.7 s sets the next one for 7 s. The time advances
    // even while the part may not move, so a machine switched on waits for the next check.
    time = static_cast<int>(now) + kHopPeriod;
    idleUpdateUntil(time);
    if (!canMove) return;
    if (!list.empty()) {
        const eng::Vec3 to = list[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(list.size())))];
        eng::Tweens::moveLocal(transform(), to, kHopSeconds)->setEase(eng::Ease::OutExpo);
    }
    if (eng::ParticleEmitter* particles = effect.get()) particles->play();
}
