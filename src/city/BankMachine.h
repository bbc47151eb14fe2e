// The machine that sends the income cars of the bank, the houses, the school and the
// supermarket: each full bar lets a car leave with the building's coin.
#pragma once

#include "city/VehicleMachine.h"

class BankMachine : public VehicleMachine {
public:
    bool isBooster = false;
    // The cars sent pay coin every 5 s (house cars only pay their tap bonus).
    bool canCoin = true;
    // Coin per payout of each car, set by the owner.
    int valueIncome = 0;

    static constexpr float kAutoPeriod = 0.1f;
    static constexpr float kBoostCycle = 2.0f;
    static constexpr int kBoostCycles = 6;

    // Collect: unless the inputs are short, a car leaves and the next cycle starts.
    void onClick();
    // Starts a cycle when the machine is done.
    void play();
    // Six quick 2-s cycles, for the bank booster.
    void setTimeBoost();
    // The cycle's length and the tech bonuses for the owner's kind and level.
    void setTime();

    eng::Routine runBoost();

protected:
    void update() override;
};
