#include "buildings/CargoShipFactory.h"

#include <iterator>

namespace {

using G = GameItem;

// Rows 1 to 50 by runs: coin, electric, people, food, wood, woodboard, stone, bolt, gold.
constexpr Shipyard::Run kRuns[] = {
    {1, 5, {60000, 2, 2, 0, 0, 0, 0, 0, 0}, {20000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {6, 10, {220000, 2, 2, 8000, 8000, 0, 0, 0, 0}, {80000, 0, 0, 8000, 8000, 0, 0, 0, 0}},
    {11, 20, {840000, 3, 3, 60000, 60000, 4000, 0, 0, 0}, {300000, 0, 0, 20000, 20000, 4000, 0, 0, 0}},
    {21, 30, {4140000, 3, 3, 260000, 0, 48000, 1200, 0, 200}, {600000, 0, 0, 20000, 0, 8000, 1200, 0, 200}},
    {31, 40, {10540000, 4, 4, 0, 0, 130000, 14000, 400, 2400}, {1000000, 0, 0, 0, 0, 10000, 2000, 400, 400}},
    {41, 50, {20740000, 5, 5, 0, 0, 230000, 36000, 4600, 6800}, {1200000, 0, 0, 0, 0, 10000, 4000, 600, 800}},
};

BuildingBean::BUpgrade price(int k)
{
    if (k == 0) return BuildingBean::BUpgrade({{G::coin, 40000}, {G::electric, 2}, {G::people, 2}, {G::wood, 20000}, {G::food, 20000}, {G::woodboard, 5000}});
    return Shipyard::priceFromRuns(kRuns, static_cast<int>(std::size(kRuns)), k);
}

} // namespace

// The cargo-ship yard's input, coin, cycle, construction start and income tech row.
const Shipyard::Spec CargoShipFactory::kSpec{G::oil, 10, 30, 40.0f, 0.2f, 30, 36, price};
