// A need/have cell of a price: the amount needed against the stock, green when covered and
// red when not, refreshed every second; it can pay its amount. Its plate behind the text turns
// dark while the stock is short and light while it covers the need, so that either colour of
// the stock reads clearly against it.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class ItemCanReload : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    // Optional: the plate behind the text, and the colours of plate and text by the state.
    eng::Ref<eng::Image> plate;
    eng::Color plateShort{0.23f, 0.16f, 0.12f, 1.0f};
    eng::Color plateCovered{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color inkShort{1.0f, 0.97f, 0.9f, 1.0f};
    eng::Color inkCovered{0.22f, 0.16f, 0.1f, 1.0f};
    PlayerManager::GameItem item = PlayerManager::GameItem::coin;
    int num = 0;
    bool checkOk = false;
    bool canUpdate = true;
    // Never break the text onto two lines.
    bool skipSubText = false;
    // Next whole second of the refresh.
    int time = 0;

    static constexpr const char* kColourShort = "#ff7464";
    static constexpr const char* kColourCovered = "green";
    // Texts of this many characters or more (need and have together) break after the "/".
    static constexpr std::size_t kOneLineLimit = 8;

    void setup(PlayerManager::GameItem item, int num);
    // num per unit times amound units, kept within the 32-bit range.
    void setup(PlayerManager::GameItem item, int num, int amound);
    // Shows num alone with no stock and no colour, and stops refreshing.
    void setupstatic(PlayerManager::GameItem item, int num);
    void setUpdateAble(bool can);
    bool CheckOk() const { return checkOk; }
    // Pays the cell: a floating "-n" and "updateItemUI" with -num; with effect an icon also
    // flies from the item's counter to the cell.
    void subResource(bool effect);
    void refresh();

    // The cell's text for an amount needed against a stock.
    static std::string cellText(int need, int have, bool skipSubText);

protected:
    void update() override;

private:
    void setIcon(PlayerManager::GameItem item);
    // The plate and text colours of a short stock, or of a covered or plain amount.
    void showState(bool shortStock);
};
