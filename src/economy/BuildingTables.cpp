/*
 * Computes the numbers the building level tables are filled with and filters their price rows.
 * Cycle times are built row by row, each from the rounded value before it, while amounts and
 * machine counts follow directly from a row or level. Nothing is stored here; the base unit alone
 * reads outside state, the city level.
 */
#include "economy/BuildingTables.h"

#include "economy/PlayerManager.h"

#include <cmath>
#include <utility>

double BuildingTables::roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5) return lower;
    if (fraction > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int BuildingTables::bandAmount(std::initializer_list<Band> bands, int k)
{
    // Both ends of a band are inclusive. A band of rows 11 to 20 with base 500 and 50 per row
    // gives row 13 the amount 500 + 50 x 2 = 600.
    for (const Band& b : bands)
        if (k >= b.firstRow && k <= b.lastRow) return b.base + b.perRow * (k - b.firstRow);
    return 0;
}

int BuildingTables::baseUnit() { return PlayerManager::cityLevelSuper + 4; }

float BuildingTables::nextCycleTime(float t, float step)
{
    const float shortened = t - step;
    const float hundredths = shortened * 100.0f;
    const float rounded = static_cast<float>(roundHalfEven(hundredths));
    return rounded / 100.0f;
}

std::vector<float> BuildingTables::cycleTimes(float firstTime, float step, int count)
{
    std::vector<float> times;
    if (count <= 0) return times;
    times.reserve(static_cast<std::size_t>(count));
    float t = firstTime;
    for (int i = 0; i < count; ++i) {
        times.push_back(t);
        t = nextCycleTime(t, step);
    }
    return times;
}

// Integer division steps the count up at each multiple: with divisor 10, level 9 gives 1 and level
// 25 gives 3. A divisor of 0 or less gives 1 instead of dividing.
int BuildingTables::machinesAt(int level, int divisor) { return divisor > 0 ? level / divisor + 1 : 1; }

int BuildingTables::incomeBonus(float techValue)
{
    return static_cast<int>(roundHalfEven(static_cast<double>(techValue)));
}

BuildingBean::BUpgrade BuildingTables::priceRow(std::vector<BuildingBean::Items> items)
{
    std::vector<BuildingBean::Items> kept;
    kept.reserve(items.size());
    for (const BuildingBean::Items& it : items)
        if (it.number > 0) kept.push_back(it);
    return BuildingBean::BUpgrade(std::move(kept));
}
