// The coffee shop: eats food and pays coin each cycle, faster with its time tech; its parts
// stack up every three levels.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

class Nofi;

class CoffeeBuilding : public BuildingParrent {
public:
    // Coin of the level's row, before the income tech.
    int valueSX = 0;
    // The shortage marker over the shop.
    eng::Ref<Nofi> nofi;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;
    static constexpr int kTimeTech = 15;
    static constexpr int kIncomeTech = 16;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Takes the food, then pays the coin and the tech bonus of the moment it pays.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

    static BuildingBean::BUpgrade priceAt(int k);
    // The coin one cycle pays now: the level's coin and the income tech.
    int paidCoin() const;

protected:
    void start() override;
    void update() override;
};
