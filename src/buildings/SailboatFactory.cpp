#include "buildings/SailboatFactory.h"

#include <iterator>

namespace {

using G = GameItem;

// Rows 1 to 50 by runs: coin, electric, people, food, wood, woodboard, stone, bolt, gold.
constexpr Shipyard::Run kRuns[] = {
    {1, 3, {1500, 1, 1, 0, 0, 0, 0, 0, 0}, {1000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, 5, {5500, 1, 1, 0, 0, 0, 0, 0, 0}, {2000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {6, 10, {17500, 1, 1, 400, 1000, 0, 0, 0, 0}, {10000, 0, 0, 200, 800, 0, 0, 0, 0}},
    {11, 20, {107500, 1, 1, 3600, 6200, 400, 0, 0, 0}, {50000, 0, 0, 2400, 2000, 400, 0, 0, 0}},
    {21, 30, {757500, 2, 1, 35200, 28200, 8000, 0, 0, 0}, {200000, 0, 0, 10000, 4000, 4000, 0, 0, 0}},
    {31, 40, {2957500, 2, 2, 0, 72200, 52000, 800, 0, 0}, {400000, 0, 0, 0, 8000, 8000, 800, 0, 0}},
    {41, 50, {7157500, 3, 2, 0, 156200, 132000, 8800, 200, 0}, {600000, 0, 0, 0, 12000, 8000, 800, 200, 0}},
};

BuildingBean::BUpgrade price(int k)
{
    if (k == 0) return BuildingBean::BUpgrade({{G::coin, 500}, {G::electric, 1}});
    return Shipyard::priceFromRuns(kRuns, static_cast<int>(std::size(kRuns)), k);
}

} // namespace

// The sailboat yard's input, coin, cycle, construction start and income tech row.
const Shipyard::Spec SailboatFactory::kSpec{G::wood, 1, 1, 15.0f, 0.1f, 10, 27, price};
