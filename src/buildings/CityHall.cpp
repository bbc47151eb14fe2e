/*
 * Keeps the city hall's level and spreads its effects through the shared PlayerManager figures. On
 * waking, the hall loads its rows and publishes its level and builder count; start then adds the
 * extra builders, sends the counter events, loads prices and construction times and shows the
 * model. An upgrade publishes the new level first, adds the electricity and builders it brings,
 * saves, swaps the model and finally tells listeners. The waking step must come before start,
 * because it assigns the builder total that start adds to.
 */
#include "buildings/CityHall.h"

#include "buildings/BuildingLinks.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/UIControl.h"

#include "platform/Log.h"
#include "platform/Scene.h"

#include <algorithm>

namespace {

using Items = BuildingBean::Items;
using G = GameItem;

// The builder count goes into the row's machines field, which buildersAt reads back. Electricity
// must stay the first entry of brings, since BuildingUpgrade takes the front of the output list as
// the electricity gained.
BuildingBean::BUnlock hallRow(int builders, std::vector<Items> brings)
{
    return BuildingBean::BUnlock(0.0f, builders, 1, {}, std::move(brings));
}

// Sends the event that updates the counter for an item, addressed by its game item name. Callers
// pass 0 for electricity and the number of added builders for workers.
void refreshCounter(eng::GameObject* source, G item, int amount)
{
    EventManager::TriggerEvent(EventNames::updateItemUI, source, std::string(PlayerManager::gameItemName(item)),
                               amount);
}

} // namespace

// The first argument of each row is the total number of builders at that level, not the increase.
// BuildingUpgrade works out the increase from two neighbouring rows: reaching level 4 gives 4 - 3
// = 1, reaching level 5 gives 4 - 4 = 0.
std::vector<BuildingBean::BUnlock> CityHall::hallRows()
{
    return {
        hallRow(1, {{G::electric, 10},
                    {G::worker, 1},
                    {G::iconSailboatFactory, 1},
                    {G::iconTrawlerFactory, 1},
                    {G::iconoilpumb, 1},
                    {G::iconwoodb, 1}}),
        hallRow(2, {{G::electric, 10}, {G::worker, 1}, {G::iconpowerplant, 1}, {G::iconhouse, 2}, {G::iconfarm, 1}}),
        hallRow(3, {{G::electric, 10},
                    {G::worker, 1},
                    {G::iconCruieShipFactory, 1},
                    {G::iconoilpumb, 1},
                    {G::iconbank, 1},
                    {G::iconhouse, 2},
                    {G::iconfarm, 1},
                    {G::iconwoodb, 1}}),
        hallRow(4, {{G::electric, 10},
                    {G::iconsupermarket, 1},
                    {G::iconhouse, 1},
                    {G::iconhigh, 2},
                    {G::iconcoffee, 1},
                    {G::iconfarm, 1},
                    {G::iconwoodb, 1}}),
        hallRow(4, {{G::electric, 10},
                    {G::worker, 1},
                    {G::iconCagoShipFactory, 1},
                    {G::iconoilpumb, 1},
                    {G::iconsawhill, 1},
                    {G::iconminer, 1},
                    {G::iconcoffee, 1},
                    {G::iconhigh, 2}}),
        hallRow(4,
                {{G::electric, 10}, {G::iconfarm, 1}, {G::iconwoodb, 1}, {G::iconhouse, 3}, {G::iconboltfactory, 1}}),
        hallRow(4, {{G::electric, 10}, {G::iconfarm, 1}, {G::iconwoodb, 1}, {G::iconhouse, 2}, {G::iconhigh, 1}}),
        hallRow(5, {{G::electric, 10},
                    {G::worker, 1},
                    {G::iconhotel, 1},
                    {G::iconhigh, 1},
                    {G::iconsawhill, 1},
                    {G::iconhouse, 1},
                    {G::iconfarm, 1}}),
        hallRow(5, {{G::electric, 10}, {G::iconpark, 1}, {G::iconhigh, 1}, {G::iconhouse, 1}, {G::iconwonder, 1}}),
        hallRow(5, {{G::electric, 10}, {G::iconwonder2, 1}, {G::iconschool, 1}}),
    };
}

// The index is the level being left, so index 1 (1000 coin) pays for the step from 1 to 2 and
// index 9 (100000000 coin and more) for the step from 9 to 10. There is no entry for kMaxLevel, as
// no step leaves it.
std::vector<BuildingBean::BUpgrade> CityHall::hallPrices()
{
    using Row = std::vector<Items>;
    return {
        BuildingBean::BUpgrade(Row{{G::coin, 100}}),
        BuildingBean::BUpgrade(Row{{G::coin, 1000}}),
        BuildingBean::BUpgrade(Row{{G::coin, 10000}, {G::electric, 1}, {G::people, 1}, {G::food, 500}, {G::wood, 800}}),
        BuildingBean::BUpgrade(
            Row{{G::coin, 50000}, {G::electric, 1}, {G::people, 2}, {G::food, 5000}, {G::wood, 10000}}),
        BuildingBean::BUpgrade(
            Row{{G::coin, 200000}, {G::electric, 1}, {G::people, 2}, {G::food, 20000}, {G::wood, 40000}}),
        BuildingBean::BUpgrade(Row{{G::coin, 1000000},
                                   {G::electric, 1},
                                   {G::food, 30000},
                                   {G::wood, 50000},
                                   {G::woodboard, 3000},
                                   {G::stone, 100}}),
        BuildingBean::BUpgrade(Row{{G::coin, 5000000},
                                   {G::electric, 2},
                                   {G::food, 80000},
                                   {G::wood, 80000},
                                   {G::woodboard, 5000},
                                   {G::stone, 500},
                                   {G::bolt, 100}}),
        BuildingBean::BUpgrade(Row{{G::coin, 20000000},
                                   {G::electric, 3},
                                   {G::food, 50000},
                                   {G::wood, 80000},
                                   {G::woodboard, 10000},
                                   {G::stone, 5000},
                                   {G::bolt, 500}}),
        BuildingBean::BUpgrade(Row{{G::coin, 50000000},
                                   {G::electric, 5},
                                   {G::wood, 100000},
                                   {G::woodboard, 15000},
                                   {G::stone, 10000},
                                   {G::bolt, 2000},
                                   {G::gold, 200}}),
        BuildingBean::BUpgrade(Row{{G::coin, 100000000},
                                   {G::electric, 10},
                                   {G::woodboard, 30000},
                                   {G::stone, 20000},
                                   {G::bolt, 5000},
                                   {G::gold, 2000},
                                   {G::diamond, 300}}),
    };
}

// Writes the corrected level back to the record as well as returning it, so later reads and saves
// use the valid value and the warning is not repeated. A level of 0 becomes 1 and 14 becomes 10;
// without a record the answer is 1 and nothing is changed.
int CityHall::clampedLevel()
{
    if (!buildingBean) return 1;
    BuildingBean& bean = *buildingBean;
    const int clamped = std::clamp(bean.level, 1, kMaxLevel);
    if (clamped != bean.level) {
        eng::Log::warning("City hall level " + std::to_string(bean.level) + " is outside its table, using " +
                          std::to_string(clamped));
        bean.level = clamped;
    }
    return clamped;
}

// Reads the total from the row at hallLevel - 1. A missing record, an unfilled table or a level
// outside it gives 0 instead of an out-of-range read.
int CityHall::buildersAt(int hallLevel) const
{
    if (!buildingBean) return 0;
    const auto& rows = buildingBean->listUnlock;
    const int index = hallLevel - 1;
    if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
    return rows[static_cast<std::size_t>(index)].machines;
}

void CityHall::AddonAwake()
{
    if (!buildingBean) return;
    // The rows have to be in place before buildersAt is asked, or the builder count would come out
    // as 0.
    buildingBean->listUnlock = hallRows();
    const int L = clampedLevel();
    PlayerManager::hallLevel = L;
    // A plain assignment, so figures left from an earlier scene do not add up. The extra builders
    // are not included yet.
    PlayerManager::worker = PlayerManager::workerAll = buildersAt(L);
}

// Sets prices only; the rows were already loaded in AddonAwake, where the builder count needs
// them.
void CityHall::initList()
{
    if (!buildingBean) return;
    buildingBean->listUpgrade = hallPrices();
}

void CityHall::OnClick(int button) { BuildingParrent::OnClick(button); }

void CityHall::start()
{
    refreshCounter(gameObject(), G::electric, 0);
    // Adds to the total that AddonAwake assigned: a level 3 hall has 3 from its row and ends with
    // 3 + 2 = 5.
    PlayerManager::workerAll += kStartBuilders;
    refreshCounter(gameObject(), G::worker, kStartBuilders);
    // The tables are loaded before the model is shown, and the construction times go to the
    // control only if the object has one.
    initTables();
    if (auto* control = getComponent<BuildingUnlockControl>())
        control->setListTime(std::vector<int>(kListTime.begin(), kListTime.end()));
    activeListLevel();
}

void CityHall::activeListLevel()
{
    checkMask();
    checkOtherObjectUnlock();
    // The panel is switched on from hall level 3; nothing here switches it off again.
    if (PlayerManager::hallLevel > 2) {
        if (UIControl* hud = UIControl::instane.get(); hud && hud->uiPanel) hud->uiPanel->setActive(true);
    }
    // The old model goes before the new one is created, so at most one stands under the hall.
    // Clearing the reference matters when there are no templates: the early return then leaves it
    // null.
    if (eng::GameObject* old = buildingGO.get()) scene().destroy(old);
    buildingGO = nullptr;
    if (listUnlockByLevelPrelab.empty()) return;
    // With fewer models than levels the last one stays in use: given 4 templates, level 6 shows
    // index 3.
    const int index = std::clamp(clampedLevel() - 1, 0, static_cast<int>(listUnlockByLevelPrelab.size()) - 1);
    if (const eng::Template& model = listUnlockByLevelPrelab[static_cast<std::size_t>(index)])
        buildingGO = scene().instantiate(model, gameObject());
}

// Expects the record's level to have been raised already: L is the level just reached and L - 1
// the one left. The event arguments are not used.
void CityHall::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    const int L = clampedLevel();
    // Published before activeListLevel runs, because that method decides on the interface panel
    // from this value.
    PlayerManager::hallLevel = L;
    // Level 1 has no earlier row to compare with, so it gains no builders here.
    const int gained = L >= 2 ? buildersAt(L) - buildersAt(L - 1) : 0;

    const auto& rows = buildingBean->listUnlock;
    // Points into the record's own list, so the list must not be rebuilt before the level-up
    // dialog call below has used it.
    const BuildingBean::BUnlock* row =
        L - 1 < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(L - 1)] : nullptr;
    const int electricity = row && !row->listOutput.empty() ? row->listOutput.front().number : 0;
    PlayerManager::electric += electricity;
    // A saved free figure at the limit (a damaged save) stops there rather than wrap.
    PlayerManager::electricUse = ItemZone::addSaturated(PlayerManager::electricUse, electricity);
    refreshCounter(gameObject(), G::electric, 0);

    PlayerManager::workerAll += gained;
    refreshCounter(gameObject(), G::worker, gained);

    ProductionCycle::saveLevel(*buildingBean);
    ProductionCycle::saveStocks({G::electric});
    activeListLevel();
    // Has to follow activeListLevel, so that the effect plays on the new model and not on the one
    // just destroyed.
    if (eng::GameObject* model = buildingGO.get()) Funstion::EffectBuilingUpgrade(model->transform());
    if (row && BuildingLinks::showDialogLevelup) BuildingLinks::showDialogLevelup(*row, L);
    // Comes last, so listeners find the new hall level, builders, electricity and model already in
    // place.
    EventManager::TriggerEvent(EventNames::CityHallUpgraded, gameObject(), std::string(), 0);
}
