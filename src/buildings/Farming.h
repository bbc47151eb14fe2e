// The farm: grows food each cycle without inputs, paid the moment the cycle is due; techs
// shorten its cycle and add to its food.
#pragma once

#include "economy/BuildingParrent.h"

#include <string>

class Farming : public BuildingParrent {
public:
    // Food of one cycle at the current level, before the tech and the booster.
    int valueSX = 0;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;
    static constexpr int kTimeTech = 9;
    static constexpr int kIncomeTech = 10;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();

    static BuildingBean::BUpgrade priceAt(int k);
    // Food of a level's cycle: 0 at level 0, then u + level / 13 more each level.
    static int foodAt(int level, int u);

protected:
    void start() override;
    void update() override;

private:
    int paidFood() const;
};
