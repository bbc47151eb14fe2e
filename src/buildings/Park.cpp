/*
 * Runs the park's economy: it fills the price and production tables, then turns food and wood into
 * coin each time a cycle falls due. start builds the tables before activeListLevel reads the
 * current row into valueSX, and BuildingUpgrade repeats that read after saving the level. update
 * only decides whether a cycle is due; runCycle checks the stocks and either shows the shortage
 * marker or starts runUpdateItem, which posts the inputs and the coin over several frames.
 */
#include "buildings/Park.h"

#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/Funstion.h"
#include "foundation/Nofi.h"

#include "platform/GameObject.h"

namespace {

using Items = BuildingBean::Items;

// Price row k, for k from 0 to kMaxLevel - 1. Each band gives the first and last k, the amount at
// the first k and the step per k. The bands join without a jump in the pattern: coin reaches 30000
// + 5 * 40000 = 230000 at k = 5, and one step of the next band, 120000, leads to its start of
// 350000 at k = 6. When a band changes, the start of the one after it has to be worked out again.
BuildingBean::BUpgrade parkPrice(int k)
{
    const int coin = BuildingTables::bandAmount({{0, 5, 30000, 40000},
                                                 {6, 10, 350000, 120000},
                                                 {11, 20, 1080000, 250000},
                                                 {21, 30, 3730000, 400000},
                                                 {31, 40, 7930000, 600000},
                                                 {41, 50, 14130000, 800000}},
                                                k);
    const int electric = k <= 10 ? 1 : 2;
    const int people = k == 0 ? 1 : (k <= 5 ? 2 : 3);
    const int food = BuildingTables::bandAmount({{0, 5, 5000, 8000},
                                                 {6, 10, 57000, 12000},
                                                 {11, 20, 125000, 20000},
                                                 {21, 30, 330000, 25000},
                                                 {31, 40, 590000, 35000},
                                                 {41, 50, 945000, 40000}},
                                                k);
    // Wood is asked for in the early rows only; from k = 1 woodboard joins it, and from k = 6
    // stone and gold have bands too.
    const int wood = BuildingTables::bandAmount({{0, 5, 5000, 4000}}, k);
    const int woodboard = BuildingTables::bandAmount({{1, 5, 400, 400},
                                                      {6, 10, 8000, 6000},
                                                      {11, 20, 44000, 12000},
                                                      {21, 30, 162000, 10000},
                                                      {31, 40, 267000, 15000},
                                                      {41, 50, 422000, 20000}},
                                                     k);
    const int stone = BuildingTables::bandAmount({{6, 10, 2200, 1200},
                                                  {11, 20, 10000, 3000},
                                                  {21, 30, 42000, 5000},
                                                  {31, 40, 95000, 8000},
                                                  {41, 50, 177000, 10000}},
                                                 k);
    const int gold = BuildingTables::bandAmount(
        {{6, 10, 80, 80}, {11, 20, 600, 200}, {21, 30, 2800, 400}, {31, 40, 7000, 600}, {41, 50, 13200, 800}}, k);
    return BuildingTables::priceRow({{GameItem::coin, coin},
                                     {GameItem::electric, electric},
                                     {GameItem::people, people},
                                     {GameItem::food, food},
                                     {GameItem::wood, wood},
                                     {GameItem::woodboard, woodboard},
                                     {GameItem::stone, stone},
                                     {GameItem::gold, gold}});
}

} // namespace

// Without a bean the park counts as locked, so callers can test the level without checking the
// pointer first.
int Park::level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }

void Park::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    // Both lists are emptied first, so a second call rebuilds the rows instead of appending
    // duplicates that would shift every index.
    bean.listUpgrade.clear();
    bean.listUnlock.clear();
    for (int k = 0; k < kMaxLevel; ++k) bean.listUpgrade.push_back(parkPrice(k));

    const int u = BuildingTables::baseUnit();
    // Row 0 has zero amounts and keeps the list index equal to the level.
    bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{{GameItem::food, 0}, {GameItem::wood, 0}},
                                 std::vector<Items>{{GameItem::coin, 0}});
    // Rows 1 .. N - 1 by the rule, and the last row carries on with its times and amounts.
    const std::vector<float> times = BuildingTables::cycleTimes(14.0f, 0.1f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L) {
        // Inputs are stored as negative numbers because runUpdateItem posts them unchanged, which
        // takes them from the stock. Level 3 uses 6u food and 3u wood and yields 60u coin, where u
        // is the base unit.
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 8), 1,
                                     std::vector<Items>{{GameItem::food, -2 * u * L}, {GameItem::wood, -u * L}},
                                     std::vector<Items>{{GameItem::coin, 20 * u * L}});
    }
    const int beyond = kMaxLevel + 1;
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1,
                                 std::vector<Items>{{GameItem::food, -2 * u * beyond}, {GameItem::wood, -u * beyond}},
                                 std::vector<Items>{{GameItem::coin, 20 * u * beyond}});

    if (auto* control = getComponent<BuildingUnlockControl>())
        control->setListTime(Funstion::getListTime(kMaxLevel + 3, 15, 5));
}

void Park::OnClick(int button) { BuildingParrent::OnClick(button); }

void Park::start()
{
    initTables();
    activeListLevel();
}

void Park::activeListLevel()
{
    // These two checks come before the level test, so they also run for a park that is locked or
    // not yet built.
    checkMask();
    checkOtherObjectUnlock();
    const int L = level();
    if (L <= 0) return;
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    // A missing row or an empty output list gives 0, so no amount from an earlier level lingers.
    valueSX = row && !row->listOutput.empty() ? row->listOutput.front().number : 0;
    ProductionCycle::showStackedParts(*this, L, kPartStep);
    buildingBean->setValuePerMinus(valueSX);
}

void Park::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    // The level is saved before anything is refreshed; the calls below read level() again and do
    // not use a copy taken earlier.
    ProductionCycle::saveLevel(*buildingBean);
    activeListLevel();
    // Integer division maps levels to parts: levels 6, 7 and 8 all give part 2.
    ProductionCycle::dropInPart(*this, level() / kPartStep);
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void Park::update()
{
    BuildingParrent::update();
    if (level() <= 0) return;
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    // With no row, takeDue is not called and time2 keeps its value. The result is held in due so
    // that the idle call below is made whether or not a cycle runs.
    const bool due = row && ProductionCycle::takeDue(time2, row->timeProduct);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (due) runCycle();
}

void Park::runCycle()
{
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    if (!row) return;
    // One short input cancels the whole cycle: nothing is posted, so the park never takes the food
    // and then fails on the wood.
    if (const Items* shortItem = ProductionCycle::firstShortInput(row->listInput)) {
        ProductionCycle::showShortage(nofi.get(), shortItem->item);
        return;
    }
    ProductionCycle::hideShortage(nofi.get());
    startRoutine(runUpdateItem(row->listInput));
}

// The inputs are taken by value because the routine goes on after runCycle has returned; a
// reference into the table would dangle if initList cleared the rows between two waits. With two
// inputs, food is posted at once, wood after 0.5 s and the coin after 1 s.
eng::Routine Park::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    ProductionCycle::post(gameObject(), GameItem::coin, valueSX);
}
