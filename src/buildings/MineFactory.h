// The mine: spends coin every cycle and yields stone and gold, and diamonds one cycle in three
// from level 23; its crew of workers chops the jewel rocks around it (scenery).
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <string>

class MineFactory : public BuildingParrent {
public:
    // Parent of the jewel rocks the crew may chop; every child carries a Jewel.
    eng::Ref<eng::GameObject> trees;
    eng::Ref<eng::GameObject> workers;
    eng::Ref<eng::GameObject> workerOutputPoint;
    eng::Template workerPrelab;
    // The coin of one cycle (negative) and its stone, gold and diamonds, at the current level.
    int valueSX_Coin = 0;
    int valueSX_Stone = 0;
    int valueSX_Gold = 0;
    int valueSX_Diamon = 0;
    int time = 0;
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;
    static constexpr int kRetargetPeriod = 2;
    // Tech rows adding to the stone and to the gold of each cycle.
    static constexpr int kStoneTech = 23;
    static constexpr int kGoldTech = 24;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    eng::GameObject* getRandomJewel() const;
    // One cycle's postings 0.5 s apart: the coin, then the stone, gold and (one time in three)
    // diamonds that the level yields.
    eng::Routine payout();

    static BuildingBean::BUpgrade priceAt(int k);

protected:
    void start() override;
    void update() override;

private:
    void retarget();
};
