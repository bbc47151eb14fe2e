/*
 * Fills the oil pump's price and production tables and pays out oil cycle by cycle. start builds
 * the tables, then activeListLevel caches the current row's oil in valueSX; BuildingUpgrade
 * refreshes that cache through the same method. update asks ProductionCycle whether a cycle is due
 * and posts the cached amount, so the cache has to be refreshed whenever the level changes.
 */
#include "buildings/OilPumpMachine.h"

#include "buildings/ResourceTables.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade OilPumpMachine::priceAt(int k)
{
    // The first row has a flat price of its own; the rules below start at k = 1.
    if (k <= 0) return BuildingTables::priceRow({{GameItem::coin, 1000}, {GameItem::electric, 1}});
    const auto coin = RT::runningSum(k + 1, 1000, [](int r) {
        const int b = RT::fours(r);
        return b * b * (r <= 5 ? 1000 : (r <= 10 ? 2000 : (r <= 20 ? 3000 : 5000)));
    });
    const auto food = RT::runningSum(k + 1, 0, RT::foodStepFromRow6);
    const auto stone = RT::runningSum(k + 1, 0, RT::stoneStepFromRow14);
    // Counting from k = 1 makes the integer divisions step late: k = 10 gives 9 / 10 + 1 = 1
    // electric and k = 11 gives 2, while people goes from 2 to 3 at k = 16.
    const int j = k - 1;
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 10 + 1},
                                     {GameItem::people, j / 15 + 2},
                                     {GameItem::food, food.back()},
                                     {GameItem::bolt, k >= 23 ? 200 * (k - 22) : 0},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::gold, k >= 33 ? 100 : 0}});
}

void OilPumpMachine::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    bean.listUnlock.emplace_back(15.0f, 1, 1, std::vector<Items>{}, std::vector<Items>{{GameItem::oil, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(15.0f, 0.2f, kMaxLevel);
    // The zero row above takes index 0, so row L holds level L's oil; times has no entry for that
    // row, hence L - 1.
    for (int L = 1; L < kMaxLevel; ++L)
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 5), 1,
                                     std::vector<Items>{}, std::vector<Items>{{GameItem::oil, u * L}});
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1, std::vector<Items>{},
                                 std::vector<Items>{{GameItem::oil, u * (kMaxLevel + 1)}});

    ProductionCycle::setListTime(*this, kMaxLevel, 10, 3);
}

void OilPumpMachine::OnClick(int button) { BuildingParrent::OnClick(button); }

void OilPumpMachine::start()
{
    initTables();
    activeListLevel();
}

void OilPumpMachine::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    if (!row) return;
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    buildingBean->setValuePerMinus(valueSX);
}

void OilPumpMachine::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void OilPumpMachine::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    // The booster is applied at payment and kept out of valueSX, so the rate given to
    // setValuePerMinus stays unboosted.
    ProductionCycle::post(gameObject(), GameItem::oil, valueSX * BtnBoost::boostActive);
}
