#include "buildings/CruiseShipFactory.h"

#include <iterator>

namespace {

using G = GameItem;

// Rows 1 to 50 by runs: coin, electric, people, food, wood, woodboard, stone, bolt, gold.
constexpr Shipyard::Run kRuns[] = {
    {1, 5, {20000, 2, 2, 0, 0, 0, 0, 0, 0}, {10000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {6, 10, {80000, 2, 2, 4000, 4000, 0, 0, 0, 0}, {20000, 0, 0, 4000, 4000, 0, 0, 0, 0}},
    {11, 20, {260000, 2, 2, 28000, 28000, 2000, 0, 0, 0}, {100000, 0, 0, 8000, 8000, 2000, 0, 0, 0}},
    {21, 30, {1560000, 2, 2, 110000, 0, 25000, 1000, 0, 100}, {400000, 0, 0, 10000, 0, 5000, 1000, 0, 100}},
    {31, 40, {5760000, 3, 3, 0, 0, 80000, 12000, 200, 1200}, {600000, 0, 0, 0, 0, 10000, 2000, 200, 200}},
    {41, 50, {11960000, 4, 4, 0, 0, 178000, 32500, 2400, 3400}, {800000, 0, 0, 0, 0, 8000, 2500, 400, 400}},
};

BuildingBean::BUpgrade price(int k)
{
    if (k == 0) return BuildingBean::BUpgrade({{G::coin, 10000}, {G::electric, 2}, {G::people, 2}, {G::wood, 2000}, {G::food, 2000}});
    return Shipyard::priceFromRuns(kRuns, static_cast<int>(std::size(kRuns)), k);
}

} // namespace

// The cruise-ship yard's input, coin, cycle, construction start and income tech row.
const Shipyard::Spec CruiseShipFactory::kSpec{G::oil, 4, 15, 30.0f, 0.2f, 20, 33, price};
