/*
 * Moves an item icon to its target in fixed steps and turns the amount it carries into one
 * updateItemUI event. Icons with an amount register themselves in the shared carriers_ list during
 * setup(); setupTarget() then starts the flight and its time limit. Arrival, a pause, quitting,
 * destruction and creditCarriedRewards() all end in credit(), where whichever comes first pays and
 * the rest find nothing left.
 */
#include "foundation/ItemEffect.h"

#include "foundation/DelayToDestroyOnStart.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <algorithm>
#include <cstdint>
#include <string>

void ItemEffect::setup(PlayerManager::GameItem item, int amount)
{
    gameItem = item;
    num = amount;
    if (num != 0) carriers_.emplace_back(this);
    const auto index = static_cast<std::size_t>(item);
    if (PlayerManager* player = PlayerManager::instane.get(); player && icon && index < player->ListGameItemSprite.size())
        icon->setSprite(&player->ListGameItemSprite[index]);
}

void ItemEffect::setupTarget(eng::GameObject* flyTarget)
{
    target = flyTarget;
    scene().destroy(gameObject(), kLifeSeconds);
}

void ItemEffect::fixedUpdate()
{
    eng::GameObject* goal = target.get();
    if (!goal) return;
    const eng::Vec3 to = goal->transform().position();
    const eng::Vec3 from = transform().position();
    const float step = kSpeed * eng::Time::fixedDeltaTime();
    // Both points are flattened to z 0, so a difference in depth never delays arrival. At a 0.02 s
    // tick the step is 8 * 0.02 = 0.16 units.
    const eng::Vec3 next = eng::Vec3::moveTowards({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, step);
    transform().setPosition(next);
    if (next.x == to.x && next.y == to.y) arrive();
}

void ItemEffect::arrive()
{
    if (eng::GameObject* trail = effect.get()) {
        // Moved out before the icon is destroyed, or the trail would go with it.
        trail->transform().setParent(transform().parent(), true);
        if (auto* fade = trail->getComponent<DelayToDestroyOnStart>()) fade->setEnabled(true);
    }
    credit();
    target.reset();
    scene().destroy(gameObject());
}

void ItemEffect::credit()
{
    if (num == 0) return;
    const int amount = num;
    // Cleared before the event, so a listener that gets back here, or the later onDestroy(),
    // cannot pay twice.
    num = 0;
    std::erase_if(carriers_, [this](const eng::Ref<ItemEffect>& r) { return !r || r.get() == this; });
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), std::string(PlayerManager::gameItemName(gameItem)),
                               amount);
}

void ItemEffect::creditCarriedRewards()
{
    // Iterates a copy because credit() erases from carriers_, which would invalidate the loop.
    const std::vector<eng::Ref<ItemEffect>> carriers = carriers_;
    for (const eng::Ref<ItemEffect>& r : carriers)
        if (ItemEffect* e = r.get()) e->credit();
    std::erase_if(carriers_, [](const eng::Ref<ItemEffect>& r) { return !r || r->num == 0; });
}

int ItemEffect::carriedAmount(PlayerManager::GameItem item)
{
    std::int64_t sum = 0;
    for (const eng::Ref<ItemEffect>& r : carriers_)
        if (const ItemEffect* e = r.get(); e && e->gameItem == item) sum += e->num;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void ItemEffect::onApplicationPause(bool paused)
{
    if (paused) credit();
}

void ItemEffect::onApplicationQuit() { credit(); }

// Ran out of time, or the scene ends: the reward still counts.
void ItemEffect::onDestroy() { credit(); }
