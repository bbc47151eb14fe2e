/*
 * Keeps a tree's health and matches its crown and trunk to it. Changes go through setHealth(),
 * from chops and regrowth alike, and reaching 1 starts the regrow routine.
 */
#include "city/Tree.h"

#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

void Tree::awake() { restScale_ = transform().localScale(); }

// Adding 0 applies the look for the health already set; at the full 4 no case matches and the
// sprites stay as they are.
void Tree::start() { setHealth(0); }

void Tree::setHealth(int heal)
{
    healh += heal;
    eng::SpriteRenderer* trunk = spriteRenderer.get();
    eng::GameObject* crown = treeLeaf.get();
    switch (healh) {
    case 3:
        if (crown) crown->setActive(true);
        if (trunk) trunk->setSprite(wood2);
        break;
    case 2:
        if (crown) crown->setActive(false);
        if (trunk) trunk->setSprite(wood2);
        break;
    case 1:
        if (crown) crown->setActive(false);
        if (trunk) trunk->setSprite(wood1);
        startRoutine(regrow());
        break;
    default: break;
    }
}

eng::Routine Tree::regrow()
{
    // From 1 the steps give 2, 3 and 4. The crown returns at 3, and 4 changes nothing more.
    for (int step = 0; step < 3; ++step) {
        co_await eng::waitSeconds(eng::Random::range(10, 20));
        setHealth(1);
    }
}

void Tree::animTreeLeaf()
{
    // A chop during the last shake starts from the standing scale, so shakes never drift.
    eng::Transform& t = transform();
    eng::Tweens::kill(&t);
    t.setLocalScale(restScale_);
    eng::Tweens::scale(t, kShakeScale, 0.1f)->setEase(eng::Ease::OutQuad).setLoops(20, eng::LoopType::Yoyo);
}
