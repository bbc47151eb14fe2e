/*
 * Switches between two looks by the parity of a counter; it starts at 1, so the first call shows
 * typeB.
 */
#include "city/Kiter.h"

void Kiter::onChange()
{
    const bool odd = count % 2 != 0;
    if (eng::SpriteRenderer* r = spriteRenderer.get()) r->setSprite(odd ? typeB : typeA);
    if (eng::GameObject* w = wooden.get()) w->setActive(!odd);
    ++count;
}
