// One order row of the supermarket: the product and units asked for, the ingredients as
// need/have cells, the reward, and the order's run from start through its timer to the claim.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>
#include <vector>

class ItemCanReload;

class DialogSuperMarket_Item : public eng::Component {
public:
    // Parent of the ingredient cells.
    eng::Ref<eng::GameObject> grid;
    // An ingredient cell carrying an ItemCanReload.
    eng::Template itemPrelab;
    // On while the order runs.
    eng::Ref<eng::GameObject> uIShiny;
    eng::Ref<eng::Image> productIcon;
    eng::Ref<eng::Text> productNum;
    eng::Ref<eng::Text> productName;
    eng::Ref<eng::Image> rewardIcon;
    eng::Ref<eng::Text> rewardNum;
    eng::Ref<eng::Text> timeTxt;
    // The slot: "MarketProduct1" or "MarketProduct2".
    std::string producKey;
    // Time left of a started order, and the whole order's duration.
    eng::TimeSpan travelTime_Total;
    eng::TimeSpan travelTime_TotalFull;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnClaim;
    PlayerManager::GameItem gameItemRewand = PlayerManager::GameItem::coin;
    int numberRewand = 0;
    // Seconds per unit.
    float needTimePerItem = 0.0f;
    // The order has been started (its end is saved).
    bool keyTimeExisted = false;
    int ProductNumber = 0;
    PlayerManager::ProductBean productBean;
    // Next whole second of the tick.
    int time = 0;

    static constexpr int kDefaultProductNumber = 10;
    // Far more units than any renewal orders (a few hundred at the market's top level): a
    // saved order beyond it is damaged and reads as this many.
    static constexpr int kMostUnits = 10000;
    // Tech rows of the supermarket: order reward in percent, order time in percent.
    static constexpr int kRewardTechRow = 21;
    static constexpr int kTimeTechRow = 22;
    // World units an offered row slides to the right when a renewal empties its slot.
    static constexpr float kSlideDistance = 10.0f;
    static constexpr float kSlideSeconds = 1.0f;

    static std::string idKey(const std::string& slot) { return slot + "_ID"; }
    static std::string rewandKey(const std::string& slot) { return slot + "_Rewand"; }
    static std::string productNumberKey(const std::string& slot) { return slot + "_ProductNumber"; }
    static std::string timeKey(const std::string& slot) { return slot + "_Time"; }

    void setup(const std::string& slot, const PlayerManager::ProductBean& product);
    void onStartClick();
    void onClaimClick();
    // At a renewal: an order not started gives up its slot and slides away; started ones stay.
    void checkRunning();
    // Reads back whether the order is started and, when it is, the time left.
    void checkKeyTimeExited();

    // Leaving the grid after a renewal.
    bool isLeaving() const { return leaving_; }
    bool isComplete() const { return keyTimeExisted && travelTime_Total <= eng::TimeSpan(); }

    // The reward for units of a product in an item: the weight of the item times the units
    // and the product's reward, rounded half to even, plus the tech bonus in percent, again
    // rounded half to even.
    static int rewardFor(PlayerManager::GameItem item, int units, int productReward, float techPercent);
    // Seconds per unit after the tech bonus in percent.
    static float timePerUnit(int timeNeed, float techPercent);
    // The saved reward item of a slot, kept within the items.
    static PlayerManager::GameItem savedReward(const std::string& slot);

protected:
    void onEnable() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    // The reward and the full duration with the tech values of now.
    void computeRewardAndTime();
    // The buttons, shine and time text of the order's state.
    void showState();
    void showProgress();
    // Claimed orders count toward a mission that asks for them.
    void countForMission();
    std::vector<ItemCanReload*> cells() const;
    static float techValue(int row);
    bool setUp_ = false;
    bool leaving_ = false;
};
