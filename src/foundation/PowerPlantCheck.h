// Points the player to the power plant, at most once per run and six times in all, when no
// electricity is free and nothing else is on screen.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class PowerPlantCheck : public eng::Component {
public:
    // Hints shown so far, from the preferences.
    int checkcount = 0;
    // Next due time in whole seconds since the scene loaded.
    int time = 10;

    static constexpr const char* kPrefKey = "PowerPlantCheck";
    static constexpr int kMaxHints = 6;
    static constexpr int kPeriodSeconds = 5;

    // Whether nothing stands in the way of the hint now.
    static bool canShowHint();
    eng::Routine showHint();

protected:
    void start() override;
    void update() override;
};
