// The machine of a shipyard: each full bar lets a ship leave with the yard's coin; step
// markers along the bar light up as the cycle runs.
#pragma once

#include "city/VehicleMachine.h"
#include "economy/GameItem.h"

#include <vector>

class ShipMachine : public VehicleMachine {
public:
    // Coin per payout of each ship, set by the owner.
    int value = 0;
    // The step markers along the bar, lit one by one over the cycle.
    std::vector<eng::Ref<eng::GameObject>> listSep;

    static constexpr float kAutoPeriod = 1.0f;

    // Collect: a ship leaves and the next cycle starts (inputs are tested by the auto run).
    void onClick();
    void play();
    void setTime();
    // The first tech row of the yard's kind: its cycle, lifetime and income bonuses follow.
    static int firstTechRow(GameItem icon);

    eng::Routine runSteps(float cycle);

protected:
    void update() override;

private:
    eng::RoutineId steps_ = 0;
};
