#include "buildings/TrawlerFactory.h"

#include <iterator>

namespace {

using G = GameItem;

// Rows 1 to 50 by runs: coin, electric, people, food, wood, woodboard, stone, bolt, gold.
constexpr Shipyard::Run kRuns[] = {
    {1, 3, {6000, 1, 1, 0, 0, 0, 0, 0, 0}, {5000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {4, 5, {36000, 1, 1, 0, 0, 0, 0, 0, 0}, {20000, 0, 0, 0, 0, 0, 0, 0, 0}},
    {6, 10, {96000, 2, 1, 5000, 5600, 0, 0, 0, 0}, {40000, 0, 0, 4000, 4000, 0, 0, 0, 0}},
    {11, 20, {506000, 2, 2, 25000, 25600, 2000, 0, 0, 0}, {250000, 0, 0, 4000, 4000, 2000, 0, 0, 0}},
    {21, 30, {3156000, 2, 2, 69000, 0, 24000, 400, 0, 80}, {400000, 0, 0, 8000, 0, 4000, 400, 0, 80}},
    {31, 40, {7356000, 3, 3, 0, 0, 68000, 5500, 200, 1000}, {600000, 0, 0, 0, 0, 8000, 1500, 200, 200}},
    {41, 50, {13556000, 4, 4, 0, 0, 148000, 21500, 2400, 3200}, {800000, 0, 0, 0, 0, 8000, 2500, 400, 400}},
};

BuildingBean::BUpgrade price(int k)
{
    if (k == 0) return BuildingBean::BUpgrade({{G::coin, 1000}, {G::electric, 1}, {G::wood, 200}});
    return Shipyard::priceFromRuns(kRuns, static_cast<int>(std::size(kRuns)), k);
}

} // namespace

// The trawler yard's input, coin, cycle, construction start and income tech row.
const Shipyard::Spec TrawlerFactory::kSpec{G::oil, 1, 3, 20.0f, 0.1f, 15, 30, price};
