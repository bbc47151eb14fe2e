/*
 * Computes the car factory's prices and production rows from bands and simple rules, and fill
 * writes them into a bean. Prices and rows depend on the level and the base unit alone, so each
 * can be worked out by itself.
 */
#include "buildings/CarFactoryTable.h"

#include "economy/BuildingTables.h"
#include "foundation/Funstion.h"

#include <algorithm>

namespace {

using G = GameItem;

constexpr float kFirstCycle = 40.0f;
constexpr float kCycleStep = 0.5f;
constexpr int kLinesEvery = 8;
// Coin per payout of each car is this times u x L: a little above the bank's 5, as the
// factory's cars need a manager (or a tap) to leave.
constexpr int kCoinPerLevel = 6;

} // namespace

BuildingBean::BUpgrade CarFactoryTable::price(int k)
{
    // At k = 12 the coin is 420000 + 2 x 120000 = 660000 and the woodboard 2000 + 7 x 1500 =
    // 12500.
    const int coin = BuildingTables::bandAmount(
        {{0, 4, 20000, 25000}, {5, 9, 150000, 50000}, {10, 19, 420000, 120000}, {20, 29, 1700000, 300000}}, k);
    const int electric = k <= 9 ? 1 : (k <= 19 ? 2 : 3);
    const int people = k == 0 ? 0 : (k <= 9 ? 1 : (k <= 19 ? 2 : 3));
    const int woodboard = BuildingTables::bandAmount({{5, 19, 2000, 1500}, {20, 29, 25000, 5000}}, k);
    const int stone = BuildingTables::bandAmount({{10, 19, 1500, 1000}, {20, 29, 12000, 3000}}, k);
    const int bolt = BuildingTables::bandAmount({{15, 29, 200, 100}}, k);
    return BuildingTables::priceRow({{G::coin, coin},
                                     {G::electric, electric},
                                     {G::people, people},
                                     {G::woodboard, woodboard},
                                     {G::stone, stone},
                                     {G::bolt, bolt}});
}

BuildingBean::BUnlock CarFactoryTable::row(int L)
{
    // Returning here also keeps times.back() below from reading an empty list.
    if (L <= 0) return BuildingBean::BUnlock(0.0f, 0, 1, {}, {{G::car, 0}, {G::coin, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(kFirstCycle, kCycleStep, L);
    const int u = BuildingTables::baseUnit();
    // Levels 1 to 7 run one line and level 8 brings the second, up to kMaxLines. The list has L
    // times, so its last one belongs to level L.
    return BuildingBean::BUnlock(times.back(), std::min(L / kLinesEvery + 1, kMaxLines), 1, {},
                                 {{G::car, 1}, {G::coin, kCoinPerLevel * u * L}});
}

std::vector<int> CarFactoryTable::listTime() { return Funstion::getListTime(kMaxLevel + 3, 20, 5); }

void CarFactoryTable::fill(BuildingBean& bean)
{
    // Both lists are emptied first, so filling a bean again replaces its rows instead of doubling
    // them.
    bean.listUpgrade.clear();
    bean.listUnlock.clear();
    for (int k = 0; k < kMaxLevel; ++k) bean.listUpgrade.push_back(price(k));
    // Runs one further than the prices: level 0 needs a row as well, and the top level has a row
    // but no price for going higher.
    for (int L = 0; L <= kMaxLevel; ++L) bean.listUnlock.push_back(row(L));
}
