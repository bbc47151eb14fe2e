// The oil pump: pumps oil each cycle without inputs, paid the moment the cycle is due.
#pragma once

#include "economy/BuildingParrent.h"

#include <string>

class OilPumpMachine : public BuildingParrent {
public:
    // Oil of one cycle at the current level, before the booster.
    int valueSX = 0;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();

    static BuildingBean::BUpgrade priceAt(int k);

protected:
    void start() override;
    void update() override;
};
