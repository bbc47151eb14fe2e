/*
 * Runs a rock's cycle of health, looks and size. Changes in health go through setHealth, which
 * starts the regrow routine, and that routine in turn calls setHealth as the rock grows back.
 */
#include "city/Jewel.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

void Jewel::start()
{
    restScale_ = transform().localScale().x;
    showRandomLook();
    setHealth(0);
}

void Jewel::showRandomLook()
{
    eng::SpriteRenderer* r = spriteRenderer.get();
    if (!r || list.empty()) return;
    r->setSprite(list[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(list.size())))]);
}

void Jewel::setHealth(int heal)
{
    healh += heal;
    // The test is for exactly 1, so the points regrow gives back (1 to 2, then 2 to 3) do not
    // start another routine.
    if (healh == 1) startRoutine(regrow());
}

void Jewel::setGrowth(float scale)
{
    restScale_ = scale;
    // A shake still running would overwrite the new scale.
    eng::Tweens::kill(&transform());
    transform().setLocalScale(scale);
}

eng::Routine Jewel::regrow()
{
    co_await eng::waitSeconds(2.0);
    // Hidden by its renderer: the object stays active, so this routine keeps running.
    if (eng::SpriteRenderer* r = spriteRenderer.get()) r->setEnabled(false);
    showRandomLook();
    co_await eng::waitSeconds(eng::Random::range(10, 20));
    if (eng::SpriteRenderer* r = spriteRenderer.get()) r->setEnabled(true);
    setGrowth(scale2);
    setHealth(1);
    co_await eng::waitSeconds(eng::Random::range(10, 20));
    setGrowth(scale3);
    setHealth(1);
}

void Jewel::animTreeLeaf()
{
    eng::Transform& t = transform();
    // Stopping the last shake and restoring the rest scale keeps quick chops from shrinking the
    // rock step by step. Fourteen yoyo loops, an even number, end back at rest after 1.4 s.
    eng::Tweens::kill(&t);
    t.setLocalScale(restScale_);
    eng::Tweens::scale(t, kShakeScale, 0.1f)->setEase(eng::Ease::OutQuad).setLoops(14, eng::LoopType::Yoyo);
}
