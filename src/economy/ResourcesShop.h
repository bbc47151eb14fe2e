// One pack of the shop: an amount of one item, grown with the hall level, for diamonds.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ResourcesShop : public eng::Component {
public:
    PlayerManager::GameItem gameItem = PlayerManager::GameItem::coin;
    // The base amount; the amount given once the row has started.
    int value = 0;
    // The price in diamonds.
    int diamond = 0;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Text> txtBtn;

    // The refusal when the diamonds do not cover the price; a fixed text.
    static constexpr const char* kNotEnoughDiamond = "Not enough diamond";

    // Buys the pack: its items fly to their counter and the price is paid at once.
    void onClick();

protected:
    void start() override;
};
