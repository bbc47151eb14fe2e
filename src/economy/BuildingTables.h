// The rules every building kind builds its level tables by: the base unit, cycle times that
// shorten level by level in single precision, machine counts and the rounding they share.
#pragma once

#include "economy/BuildingBean.h"

#include <initializer_list>
#include <vector>

class BuildingTables {
public:
    // One band of a price column: base + perRow x (k - firstRow) for rows firstRow .. lastRow.
    struct Band {
        int firstRow = 0;
        int lastRow = 0;
        int base = 0;
        int perRow = 0;
    };
    // The amount of row k from the first band that holds it; 0 when none does.
    static int bandAmount(std::initializer_list<Band> bands, int k);

    // Nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static double roundHalfEven(double value);

    // The unit every per-level production amount is a multiple of.
    static int baseUnit();

    // The cycle time of the row after one of time t: (t - step) x 100 rounded half to even,
    // then / 100, every operation in 32-bit float so the rows hold exactly the values the
    // game has always shown.
    static float nextCycleTime(float t, float step);
    // Cycle times of rows 1 .. count: the first is firstTime, each next one by the rule above.
    static std::vector<float> cycleTimes(float firstTime, float step, int count);

    // Machines of row level with divisor k: level / k + 1.
    static int machinesAt(int level, int divisor);

    // The whole-number bonus of an income tech value, widened to double first.
    static int incomeBonus(float techValue);

    // A price row from (item, amount) pairs, dropping amounts of 0 so a row only lists what
    // it costs.
    static BuildingBean::BUpgrade priceRow(std::vector<BuildingBean::Items> items);
};
