/*
 * Fills a building's price, level and time tables from simple formulas, then keeps its saved level
 * and its look in step. Start prepares the tables before the first refresh; an upgrade saves the
 * level, then refreshes, and the sprite shows only from level 1 on.
 */
#include "economy/PlainBuilding.h"

#include "platform/SaveFile.h"

void PlainBuilding::initList()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    bean->listUpgrade.clear();
    bean->listUnlock.clear();
    std::vector<int> times;
    // Prices run from 50 to 250 coins, times from 10 to 50.
    for (int k = 0; k < kLevels; ++k) {
        bean->listUpgrade.emplace_back(std::vector<BuildingBean::Items>{{GameItem::coin, 50 * (k + 1)}});
        times.push_back(10 * (k + 1));
    }
    // Level 0 needs a row too, so there are six rows against five prices.
    for (int level = 0; level <= kLevels; ++level) bean->listUnlock.emplace_back(0.0f, 0, 0, std::vector<BuildingBean::Items>{},
                                                                                 std::vector<BuildingBean::Items>{});
    if (!unlockControl) unlockControl = getComponent<BuildingUnlockControl>();
    if (unlockControl) unlockControl->setListTime(std::move(times));
}

void PlainBuilding::start()
{
    initTables();
    refreshVisuals();
}

void PlainBuilding::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    eng::SaveFile::save(bean->levelKey(), bean->level);
    if (unlockControl && bean->idBuilding != "CityHall") unlockControl->clear();
    refreshVisuals();
}

void PlainBuilding::refreshVisuals()
{
    checkMask();
    checkOtherObjectUnlock();
    checkPeople();
    if (eng::SpriteRenderer* r = model.get()) r->setEnabled(buildingBean && buildingBean->level > 0);
}
