/*
 * Runs a coffee house that takes inputs and pays coin once per cycle. Start fills the tables and
 * caches the current level's coin; update then waits for a due cycle, checks the inputs and starts
 * a routine that posts them one by one before the coin. An upgrade refreshes the cached coin
 * through the same method that start uses.
 */
#include "buildings/CoffeeBuilding.h"

#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"
#include "foundation/Nofi.h"

namespace {

using Items = BuildingBean::Items;
using Band = BuildingTables::Band;

} // namespace

// A band reads as first step, last step, amount at the first and increase per step. Coin at k = 5
// is 18000 + 4 * 15000 = 78000, and the next band opens one of its own increases higher, at 78000
// + 40000 = 118000. Keep that link when changing a band, or the price jumps between bands.
BuildingBean::BUpgrade CoffeeBuilding::priceAt(int k)
{
    const int coin = BuildingTables::bandAmount({{0, 0, 3000, 0},
                                                 {1, 5, 18000, 15000},
                                                 {6, 10, 118000, 40000},
                                                 {11, 20, 478000, 200000},
                                                 {21, 30, 2678000, 400000},
                                                 {31, 40, 6878000, 600000},
                                                 {41, 50, 13078000, 800000}},
                                                k);
    // The same number is charged as electricity and as people: 1 up to k = 20, 2 from 21 on.
    const int staff = k <= 20 ? 1 : 2;
    const int food = BuildingTables::bandAmount({{0, 0, 1000, 0},
                                                 {1, 5, 1000, 1000},
                                                 {6, 10, 7500, 2500},
                                                 {11, 20, 29500, 12000},
                                                 {21, 30, 162500, 25000},
                                                 {31, 40, 417500, 30000},
                                                 {41, 50, 727500, 40000}},
                                                k);
    const int wood = BuildingTables::bandAmount({{0, 0, 1000, 0}, {6, 10, 2000, 2000}}, k);
    const int woodboard = BuildingTables::bandAmount(
        {{11, 20, 4000, 4000}, {21, 30, 48000, 8000}, {31, 40, 130000, 10000}, {41, 50, 235000, 15000}}, k);
    const int stone = BuildingTables::bandAmount(
        {{11, 20, 400, 400}, {21, 30, 8000, 4000}, {31, 40, 50000, 6000}, {41, 50, 114000, 10000}}, k);
    const int gold = BuildingTables::bandAmount({{21, 30, 400, 400}, {31, 40, 4600, 600}, {41, 50, 11000, 1000}}, k);
    return BuildingTables::priceRow({{GameItem::coin, coin},
                                     {GameItem::electric, staff},
                                     {GameItem::people, staff},
                                     {GameItem::food, food},
                                     {GameItem::wood, wood},
                                     {GameItem::woodboard, woodboard},
                                     {GameItem::stone, stone},
                                     {GameItem::gold, gold}});
}

void CoffeeBuilding::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);
    ProductionCycle::appendFoodForCoinRows(bean, kMaxLevel, 11.0f, 0.1f, 8, 1, 5, false);
    ProductionCycle::setListTime(*this, kMaxLevel, 10, 4);
}

void CoffeeBuilding::OnClick(int button) { BuildingParrent::OnClick(button); }

void CoffeeBuilding::start()
{
    initTables();
    activeListLevel();
}

// The tech bonus is read afresh on each call, while the base is the coin cached by
// activeListLevel.
int CoffeeBuilding::paidCoin() const
{
    return valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech));
}

void CoffeeBuilding::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    // With no row for the level, the cached coin and the displayed income stay as they were.
    if (!row) return;
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    buildingBean->setValuePerMinus(paidCoin());
}

void CoffeeBuilding::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void CoffeeBuilding::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2, ProductionCycle::techValue(kTimeTech));
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    // The idle call stands before this return so that it also applies on updates where no cycle is
    // due.
    if (!row) return;
    // If the input check fails, no routine starts and this cycle pays nothing.
    if (ProductionCycle::checkInputs(nofi.get(), row->listInput)) startRoutine(runUpdateItem(row->listInput));
}

// Takes the list by value, so the routine keeps its own copy across the waits even if the record's
// rows change. The coin is worked out after the last wait, so an upgrade finished meanwhile
// already counts; one input means payment 0.5 s after the start.
eng::Routine CoffeeBuilding::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    ProductionCycle::post(gameObject(), GameItem::coin, paidCoin());
}
