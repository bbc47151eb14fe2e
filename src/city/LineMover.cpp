/*
 * Keeps a line's two ends on two objects by copying their positions each frame.
 */
#include "city/LineMover.h"

void LineMover::start()
{
    if (eng::GameObject* end = pos2.get()) sp2 = end->getComponent<eng::SpriteRenderer>();
}

void LineMover::update()
{
    eng::LineRenderer* l = line.get();
    eng::GameObject* a = pos1.get();
    eng::GameObject* b = pos2.get();
    if (!l || !a || !b) return;
    l->setUseWorldSpace(!isLocal);
    if (isLocal) {
        l->setPosition(0, a->transform().localPosition());
        l->setPosition(1, b->transform().localPosition());
    } else {
        l->setPosition(0, a->transform().position());
        l->setPosition(1, b->transform().position());
    }
    // Read every frame, so the line follows when the end sprite's sorting order changes; without a
    // sprite the line keeps its own order.
    if (eng::SpriteRenderer* s = sp2.get()) l->setSortingOrder(s->sortingOrder());
}
