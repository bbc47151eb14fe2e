// Calls the building kinds make into dialogs that other parts of the game own, wired in one
// place so the kinds run (and are tested) before those dialogs exist.
#pragma once

#include "economy/BuildingBean.h"

#include <functional>

class BuildingLinks {
public:
    // The level-up dialog for the hall's new level and the row that lists what it brings.
    static std::function<void(const BuildingBean::BUnlock& bUnlock, int level)> showDialogLevelup;

    // Puts every link back to the game's own wiring.
    static void reset();
};
