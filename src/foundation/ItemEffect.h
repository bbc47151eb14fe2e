// A flying item icon: it waits where it was scattered until it gets a target, then flies to
// it; the icon that carries a reward credits it through "updateItemUI" on arrival.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"

#include <vector>

class ItemEffect : public eng::Component {
public:
    // Flight speed toward the target, in world units per second of game time.
    static constexpr float kSpeed = 8.0f;
    // An icon still flying this long after it got its target ends.
    static constexpr float kLifeSeconds = 10.0f;

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::GameObject> target;
    // The trail child, left behind to fade where the icon arrives.
    eng::Ref<eng::GameObject> effect;
    PlayerManager::GameItem gameItem = PlayerManager::GameItem::coin;
    // Amount credited on arrival; 0 for an icon that only decorates.
    int num = 0;

    // The item, the amount it carries and its icon sprite (unchanged for an item without one).
    void setup(PlayerManager::GameItem item, int amount);
    // Starts the flight; the icon ends kLifeSeconds later if it has not arrived.
    void setupTarget(eng::GameObject* flyTarget);

    // Credits every reward still on its way, now. The player's stocks are written only after
    // this, so a reward whose icon has not arrived is never lost.
    static void creditCarriedRewards();
    // What the icons still on their way carry of the item: a write of the stocks counts it
    // as credited, so a claim written with its mark survives a crash before the icon lands.
    static int carriedAmount(PlayerManager::GameItem item);

protected:
    void fixedUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    // Raises the carried amount once; afterwards the icon only decorates.
    void credit();
    void arrive();

    inline static std::vector<eng::Ref<ItemEffect>> carriers_;
};
