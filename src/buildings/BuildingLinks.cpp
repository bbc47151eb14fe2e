/*
 * Keeps the level-up link, an empty function until one is assigned.
 */
#include "buildings/BuildingLinks.h"

std::function<void(const BuildingBean::BUnlock&, int)> BuildingLinks::showDialogLevelup;

void BuildingLinks::reset() { showDialogLevelup = nullptr; }
