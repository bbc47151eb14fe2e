/*
 * Steps the truck between driving and loading: the move's step handler counts route ends, and each
 * even one pauses the move until the loading routine plays it again.
 */
#include "city/TruckWood.h"

void TruckWood::setBody(const eng::Sprite* body)
{
    if (eng::SpriteRenderer* r = spriteRenderer.get()) r->setSprite(body);
}

void TruckWood::setLoad(const eng::Sprite* load)
{
    if (eng::SpriteRenderer* r = spriteRendererBoard.get()) r->setSprite(load);
}

void TruckWood::start()
{
    if (tweenMove) tweenMove->play();
}

void TruckWood::onStep()
{
    if (count % 2 != 0) {
        setBody(typeB);
        setLoad(spriteBoard1);
    } else {
        setBody(typeA);
        setLoad(spriteBoard1);
        if (tweenMove) tweenMove->pause();
        onComplete();
    }
    // From a start of 1, the first end turns the truck back and the second stops it to load.
    ++count;
}

void TruckWood::onComplete()
{
    setBody(typeA);
    startRoutine(loadBoards());
}

eng::Routine TruckWood::loadBoards()
{
    // The stop lasts 6 s: 1 s before the first load and 1 s after each of five.
    co_await eng::waitSeconds(1.0);
    for (const eng::Sprite* load : {spriteBoard1, spriteBoard2, spriteBoard3, spriteBoard4, spriteBoard5}) {
        setLoad(load);
        co_await eng::waitSeconds(1.0);
    }
    if (tweenMove) tweenMove->play();
}
