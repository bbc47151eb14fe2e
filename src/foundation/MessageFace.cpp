/*
 * Runs one showing of a pooled bubble. Enabling it starts the timed shrink, update keeps it on its
 * target meanwhile, and the end of the shrink deactivates it, which frees it for reuse in Pools.
 */
#include "foundation/MessageFace.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

void MessageFace::setTarget(eng::GameObject* t, eng::Vec3 a)
{
    target = t;
    addon = a;
    if (t) transform().setPosition(t->transform().position() + a);
}

void MessageFace::setIcon(const eng::Sprite* i)
{
    if (eng::SpriteRenderer* r = icon.get()) r->setSprite(i);
}

void MessageFace::setBackgroudColor(eng::Color c)
{
    if (eng::SpriteRenderer* r = background.get()) r->setColor(c);
}

void MessageFace::onEnable()
{
    eng::Tweens::kill(&transform());
    const eng::Ref<MessageFace> self = this;
    // Shrinks from whatever scale was set before activation and ends 3.3 s after enabling: 2.5 s
    // of waiting plus 0.8 s of shrinking.
    eng::Tweens::scale(transform(), 0.0f, 0.8f)->setDelay(2.5f).setEase(eng::Ease::InBack).onComplete([self] {
        if (!self) return;
        self->target.reset();
        self->gameObject()->setActive(false);
    });
}

void MessageFace::onDisable() { eng::Tweens::kill(&transform()); }

void MessageFace::update()
{
    eng::GameObject* followed = target.get();
    // While the target is inactive or gone, the bubble stays where it last was.
    if (followed && followed->activeInHierarchy()) transform().setPosition(followed->transform().position() + addon);
}
