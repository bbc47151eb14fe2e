/*
 * Turns the power plant's level into electricity capacity and keeps the shared totals in
 * PlayerManager up to date. initList stores electricAt for each level in the unlock table, and
 * tableElectric reads it back with bounds checks. activeListLevel sets the total capacity from the
 * table and the hall level, while BuildingUpgrade adds just the gain of the new level to
 * electricUse. There is no production cycle here: the values change at start and on upgrade.
 */
#include "buildings/PowerPlant.h"

#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"

namespace {

using Items = BuildingBean::Items;

} // namespace

// Sums the steps from level 1 upward. Level 5 gives 20 + 10 + 10 + 10 + 11 = 61, because m / 4 is
// an integer division and first adds 1 at m = 4.
int PowerPlant::electricAt(int level)
{
    if (level <= 0) return 0;
    int e = 20;
    for (int m = 1; m < level; ++m) e += m / 4 + 10;
    return e;
}

// The bands end at k = 141, the last row initList asks for, so raising kMaxLevel means extending
// them.
BuildingBean::BUpgrade PowerPlant::priceAt(int k)
{
    const int coin = BuildingTables::bandAmount({{0, 5, 2000, 500},
                                                 {6, 9, 6500, 2000},
                                                 {10, 13, 17500, 5000},
                                                 {14, 21, 42500, 10000},
                                                 {22, 33, 127500, 15000},
                                                 {34, 51, 312500, 20000},
                                                 {52, 71, 682500, 30000},
                                                 {72, 91, 1372500, 120000},
                                                 {92, 141, 3852500, 200000}},
                                                k);
    const int food = BuildingTables::bandAmount(
        {{10, 13, 200, 200}, {14, 21, 1300, 500}, {22, 71, 6300, 1500}, {72, 141, 81800, 2000}}, k);
    const int wood = BuildingTables::bandAmount({{14, 21, 500, 500}, {22, 71, 5500, 1500}, {72, 141, 81000, 2000}}, k);
    const int woodboard = BuildingTables::bandAmount({{34, 71, 600, 600}, {72, 141, 23000, 200}}, k);
    const int stone = BuildingTables::bandAmount({{34, 71, 400, 400}, {72, 141, 15800, 600}}, k);
    // The second band has a step of 0: gold climbs to 40 + 39 * 40 = 1600 at k = 91 and stays
    // there.
    const int gold = BuildingTables::bandAmount({{52, 91, 40, 40}, {92, 141, 1600, 0}}, k);
    const int bolt = BuildingTables::bandAmount({{52, 141, 80, 80}}, k);
    return BuildingTables::priceRow({{GameItem::coin, coin},
                                     {GameItem::food, food},
                                     {GameItem::wood, wood},
                                     {GameItem::woodboard, woodboard},
                                     {GameItem::stone, stone},
                                     {GameItem::gold, gold},
                                     {GameItem::bolt, bolt}});
}

int PowerPlant::level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }

// Returns 0 for a missing bean, a level outside the table or an empty output, so a locked level
// needs no test of its own.
int PowerPlant::tableElectric(int L) const
{
    if (!buildingBean || L < 0 || L >= static_cast<int>(buildingBean->listUnlock.size())) return 0;
    const auto& out = buildingBean->listUnlock[static_cast<std::size_t>(L)].listOutput;
    return out.empty() ? 0 : out.front().number;
}

void PowerPlant::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    bean.listUpgrade.clear();
    bean.listUnlock.clear();
    for (int k = 0; k < kMaxLevel; ++k) bean.listUpgrade.push_back(priceAt(k));
    // This loop includes kMaxLevel, unlike the price loop: there is a row for each level from 0 to
    // 142, but a price only for the 142 steps between them.
    for (int L = 0; L <= kMaxLevel; ++L)
        bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{},
                                     std::vector<Items>{{GameItem::electric, electricAt(L)}});
    if (auto* control = getComponent<BuildingUnlockControl>())
        control->setListTime(Funstion::getListTime(kMaxLevel + 3, 8, 5));
}

void PowerPlant::OnClick(int button) { BuildingParrent::OnClick(button); }

void PowerPlant::start()
{
    initTables();
    activeListLevel();
}

void PowerPlant::activeListLevel()
{
    checkMask();
    checkOtherObjectUnlock();
    const int L = level();
    if (L <= 0) return;
    // The capacity is assigned, not added, so calling this again does not count the plant twice.
    // Level 5 with hall level 2 gives 61 + 2 * 10 = 81. The event follows the assignment so that
    // its listeners find the new value.
    PlayerManager::electric = tableElectric(L) + kElectricPerHallLevel * PlayerManager::hallLevel;
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(),
                               std::string(PlayerManager::gameItemName(GameItem::electric)), 0);
    ProductionCycle::showStackedParts(*this, L, kPartStep);
}

void PowerPlant::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    const int L = level();
    // Only the difference between two rows is added: reaching level 5 adds 61 - 50 = 11, and level
    // 1 adds 20 because row 0 holds 0. This comes before saveStocks, so the save runs with the new
    // amount in place.
    if (L > 0)
        PlayerManager::electricUse =
            ItemZone::addSaturated(PlayerManager::electricUse, tableElectric(L) - tableElectric(L - 1));
    ProductionCycle::saveStocks({GameItem::electric});
    activeListLevel();
    ProductionCycle::dropInPart(*this, L / kPartStep);
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}
