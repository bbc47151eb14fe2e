// A HUD counter of one item: the one place where a change of that stock is applied, after
// which it forwards mission progress and shows the new figure.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <optional>
#include <string>

class ItemZone : public eng::Component {
public:
    PlayerManager::GameItem gameItem = PlayerManager::GameItem::coin;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    // Hidden until its item first changes; remembered in the preferences once revealed.
    bool needCheckVisiable = false;
    // Scene data, optional: the plate behind icon and figure where the counter stands over the
    // map; hidden and shown with them.
    eng::Ref<eng::GameObject> backing;

    // The icon's animator state played on every refresh.
    static constexpr const char* kCoinAdd = "CoinAdd";

    // The "updateItemUI" handler: applies the amount when the text names this counter's item.
    void updateItemUI(eng::GameObject* obj, std::string param, int param2);
    void refreshText();

    // The preference that remembers a revealed counter: the item's name + "visiable".
    static std::string visibilityKey(PlayerManager::GameItem item);
    // The player static an item's change goes to; none for items that are no counter.
    static int* stockOf(PlayerManager::GameItem item);
    // The counter's text for the item as the stocks stand; none for items without one.
    static std::optional<std::string> textFor(PlayerManager::GameItem item);
    // Stocks stop at the 32-bit limits instead of wrapping round.
    static int addSaturated(int stock, int amount);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void setShown(bool shown);
};
