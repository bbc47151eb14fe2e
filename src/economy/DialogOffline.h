// The offline-earnings dialog: how long the player was away against the ten-hour limit, one
// row per item the city earned meanwhile, and the button that pays every row doubled.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Transform.h"

#include <string>
#include <string_view>

class DialogOffline : public eng::Component {
public:
    eng::Ref<eng::Text> timeOfflineTxt;
    eng::Ref<eng::Text> maxTimeTxt;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::GameObject> grid;
    // A row carrying an ItemCanReload.
    eng::Template itemPrelab;
    // Seconds away; capped at maxTime once the time text has been taken.
    double travelTime_Second = 0.0;
    // Whole minutes paid for.
    int totalMinues = 0;
    int maxTime = 36000;
    eng::Ref<eng::GameObject> btnX2;
    eng::Ref<eng::GameObject> btnX1;
    // One amount and one row per item; a row exists only when it was shown.
    int coin = 0;
    eng::Ref<eng::GameObject> goItemCoin;
    int food = 0;
    eng::Ref<eng::GameObject> goItemFood;
    int wood = 0;
    eng::Ref<eng::GameObject> goItemWood;
    int woodBoard = 0;
    eng::Ref<eng::GameObject> goItemWoodBoard;
    int oil = 0;
    eng::Ref<eng::GameObject> goItemOil;
    int bolt = 0;
    eng::Ref<eng::GameObject> goItemBolt;
    int stone = 0;
    eng::Ref<eng::GameObject> goItemStone;
    int gold = 0;
    eng::Ref<eng::GameObject> goItemGold;
    int ruby = 0;
    eng::Ref<eng::GameObject> goItemRuby;
    int diamond = 0;
    eng::Ref<eng::GameObject> goItemDiamond;
    bool isTakeRevenus = false;
    // The absence offered, before the cap: what its claim takes off the saved moment.
    double awayOffered = 0.0;

    // The limit shown and paid for, in hours.
    static constexpr int kLimitHours = 10;
    // The claim's multiplier.
    static constexpr int kClaimTimes = 2;
    // The mine's diamonds are shown and paid at a tenth of its output over the time away.
    static constexpr int kDiamondDivisor = 10;
    // The yellow of the thank-you toast.
    static constexpr eng::Color kToastYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // The scene tags of the buildings that earn coin while the player is away.
    static constexpr std::string_view kCoinTags[] = {
        "House", "HouseResident", "Bank", "SuperMarket", "School", "Wonder", "Coffee", "Park",
        "SailboatFactory", "TrawlerFactory", "CruiseShipFactory", "CargoShipFactory"};

    // Fills the time texts and the rows from the time away and what the buildings make.
    void init();
    // The claim button: pays every row doubled, once, then closes.
    void onX2();
    // Pays one row: value times add flies from go to the item's counter.
    void add(eng::GameObject* go, PlayerManager::GameItem item, int value, int add);
    void offlineTimeUI();

    // The time-away text's value for an absence (taken before the cap) and the capped seconds:
    // minutes and seconds below an hour, else the total hours and the minutes.
    static std::string awayText(double secondsAway, double cappedSeconds);

protected:
    void start() override;

private:
    eng::GameObject* addRow(PlayerManager::GameItem item, int amount);
    // The row of the kind of that tag: its buildings' income over the time away, doubled;
    // shown when above 0.
    void doubledRow(std::string_view tag, PlayerManager::GameItem item, int& amount, eng::Ref<eng::GameObject>& row);
    void initMineRows();
    eng::Routine closeAfterClaim();
};
