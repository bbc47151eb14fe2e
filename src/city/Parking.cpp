/*
 * Flips the space between full and empty on a coin toss at random intervals. update() sleeps until
 * the next check, and toggle() keeps ishascar and the car object's active state in step.
 */
#include "city/Parking.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

// A random look from the list; none (keep the one shown) for an empty list.
const eng::Sprite* pick(const std::vector<const eng::Sprite*>& list)
{
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(list.size())))];
}

} // namespace

void Parking::start()
{
    if (ishascar)
        if (eng::SpriteRenderer* r = spriteRenderer.get()) r->gameObject()->setActive(true);
}

void Parking::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < static_cast<float>(time)) return;
    // The upper bound is exclusive: a check at 12.7 s sets the next one between 32 and 43 s.
    time = static_cast<int>(now) + eng::Random::range(20, 32);
    idleUpdateUntil(time);
    if (eng::Random::range(0, 2) == 0) toggle();
}

void Parking::toggle()
{
    eng::SpriteRenderer* r = spriteRenderer.get();
    if (ishascar) {
        ishascar = false;
        if (r) r->gameObject()->setActive(false);
        return;
    }
    ishascar = true;
    if (!r) return;
    r->gameObject()->setActive(true);
    if (useListA)
        if (const eng::Sprite* s = pick(listA)) r->setSprite(s);
    // With both flags set, a pick from listB replaces the one from listA, unless listB is empty.
    if (useListB)
        if (const eng::Sprite* s = pick(listB)) r->setSprite(s);
}
