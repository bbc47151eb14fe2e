/*
 * Moves the whole object onto its target each frame while a tween lifts only the panel inside it,
 * so following and rising use separate positions. Enabling starts the rise, and its end
 * deactivates the object.
 */
#include "foundation/CritTextControler.h"

#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

void CritTextControler::setColor(int typeindex)
{
    if (typeindex == currentindex) return;
    PlayerManager* player = PlayerManager::instane.get();
    // An index out of range leaves currentindex alone, so the same item can be tried again later.
    if (!player || typeindex < 0 || static_cast<std::size_t>(typeindex) >= player->ListGameItemSprite.size()) return;
    currentindex = typeindex;
    if (eng::Image* icon = spriteRenderer.get()) icon->setSprite(&player->ListGameItemSprite[static_cast<std::size_t>(typeindex)]);
}

void CritTextControler::setText(std::string txt)
{
    if (eng::Text* t = text.get()) t->setText(std::move(txt));
}

void CritTextControler::onEnable()
{
    // Drawn beneath the other HUD children.
    transform().setAsFirstSibling();
    eng::GameObject* rising = panel.get();
    if (!rising) return;
    // A rise left over from an earlier showing could otherwise hide the text early.
    eng::Tweens::kill(&rising->transform());
    rising->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    const eng::Ref<eng::GameObject> self = gameObject();
    eng::Tweens::moveLocalY(rising->transform(), kRise, kRiseSeconds)->setRealTime().onComplete([self] {
        if (self) self->setActive(false);
    });
}

void CritTextControler::onDisable()
{
    if (eng::GameObject* rising = panel.get()) eng::Tweens::kill(&rising->transform());
}

void CritTextControler::update()
{
    if (eng::GameObject* followed = target.get()) transform().setPosition(followed->transform().position());
}
