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
    // Lights a step marker with a short pop. A pop still running on it is killed and the
    // marker's own scale put back first, so pops never stack up into a drifting size.
    void lightMarker(std::size_t k);
    // Hides a step marker at its own scale.
    void hideMarker(std::size_t k);

    static constexpr float kPopScale = 1.35f;
    static constexpr float kPopSeconds = 0.12f;

protected:
    void update() override;

private:
    eng::RoutineId steps_ = 0;
    // Each marker's scale as the scene gives it, taken before its first pop.
    std::vector<eng::Vec3> restScale_;
    void restoreMarker(std::size_t k);
};
