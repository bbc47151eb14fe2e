/*
 * Holds a building's level within two bounds: what the save file says and what the level tables
 * can answer. ensureLoaded() comes first, then clampLevelToTable() once the tables are filled; the
 * row getters return null outside their table.
 */
#include "economy/BuildingBean.h"

#include "economy/ManagerRoster.h"

#include "platform/Log.h"
#include "platform/SaveFile.h"

#include <algorithm>

const BuildingBean::BUpgrade* BuildingBean::nextPrice() const
{
    // With three price rows, level 0 reads row 0 and level 3 has no next price.
    if (level < 0 || level >= highestLevel()) return nullptr;
    return &listUpgrade[static_cast<std::size_t>(level)];
}

const BuildingBean::BUnlock* BuildingBean::currentRow() const
{
    if (level < 0 || level >= static_cast<int>(listUnlock.size())) return nullptr;
    return &listUnlock[static_cast<std::size_t>(level)];
}

bool BuildingBean::isConstructionRunning() const { return eng::SaveFile::keyExists(buildingTimeEndKey()); }

void BuildingBean::ensureLoaded()
{
    if (loaded_) return;
    // Later calls return early, so they can't overwrite a level changed in memory since.
    loaded_ = true;
    level = eng::SaveFile::load(levelKey(), level);
    // A kind that takes no manager keeps none, whatever an older save holds for it; a hired
    // manager is one of the roster's records, or none.
    if (managerID != kTakesNoManager)
        managerID = eng::SaveFile::load(managerKey(), managerID, kNoManager, ManagerRoster::kCount);
}

void BuildingBean::clampLevelToTable()
{
    // With no rows the highest level would be 0, and a saved level 4 would drop to unbuilt.
    if (listUpgrade.empty()) return;
    const int clamped = std::clamp(level, kLevelLocked, highestLevel());
    if (clamped == level) return;
    eng::Log::warning("Building " + idBuilding + " level " + std::to_string(level) + " is outside its table, using " +
                      std::to_string(clamped));
    level = clamped;
}

void BuildingBean::awake() { ensureLoaded(); }
