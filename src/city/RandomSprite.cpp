/*
 * Swaps in a random sprite, either once in start() or repeatedly from update(), with timeDelay
 * choosing which.
 */
#include "city/RandomSprite.h"

#include "city/SceneTimer.h"

#include "platform/Random.h"

void RandomSprite::showRandom()
{
    eng::SpriteRenderer* r = spriteRenderer.get();
    // An empty list has no valid index to draw.
    if (!r || list.empty()) return;
    const int i = eng::Random::range(0, static_cast<int>(list.size()));
    r->setSprite(list[static_cast<std::size_t>(i)]);
}

void RandomSprite::start()
{
    if (timeDelay == 0) showRandom();
}

void RandomSprite::update()
{
    if (timeDelay != 0 && SceneTimer::due(time, timeDelay)) showRandom();
}
