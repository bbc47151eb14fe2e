// Checks of a kind's level tables against rows worked out by hand: price rows, production
// rows and construction times.
#pragma once

#include "ResourceTestScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace buildingstest {

using TableRow = std::vector<std::pair<GameItem, int>>;

// k is the index handed to priceAt; want is the complete row, in the table's order.
struct PriceCase {
    int k;
    TableRow want;
};

// Rows that differ are reported one by one with their index, and the loop goes on to the rest.
inline void expectPrices(BuildingBean::BUpgrade (*priceAt)(int), const std::vector<PriceCase>& cases, const char* kind)
{
    for (const PriceCase& c : cases) EXPECT_EQ(pairs(priceAt(c.k).listItem), c.want) << kind << " row " << c.k;
}

// level is also the index into listUnlock, so level 0 is a row of its own.
struct ProductionCase {
    int level;
    float time;
    int machines;
    TableRow inputs;
    TableRow outputs;
};

// rows is the number of price rows; the production rows are one more.
inline void expectProduction(const BuildingBean& bean, const std::vector<ProductionCase>& cases, const char* kind,
                             std::size_t rows = 51)
{
    // The sizes are asserted before any row is read. A failed ASSERT leaves this helper but not
    // the calling test, which carries on with its next check.
    ASSERT_EQ(bean.listUnlock.size(), rows + 1) << kind;
    ASSERT_EQ(bean.listUpgrade.size(), rows) << kind;
    for (const ProductionCase& c : cases) {
        const BuildingBean::BUnlock& row = bean.listUnlock.at(static_cast<std::size_t>(c.level));
        EXPECT_FLOAT_EQ(row.timeProduct, c.time) << kind << " level " << c.level;
        EXPECT_EQ(row.machines, c.machines) << kind << " level " << c.level;
        // The tech field is expected to be 1 in all sampled rows, so the cases do not carry it.
        EXPECT_EQ(row.tech, 1);
        EXPECT_EQ(pairs(row.listInput), c.inputs) << kind << " level " << c.level;
        EXPECT_EQ(pairs(row.listOutput), c.outputs) << kind << " level " << c.level;
    }
}

// head may have any length up to count; the size check comes first so that the slice stays inside
// the list.
inline void expectListTime(BuildingParrent& kind, std::vector<int> head, int last, std::size_t count = 54)
{
    const auto& times = kind.getComponent<BuildingUnlockControl>()->ListTime();
    ASSERT_EQ(times.size(), count);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(times.back(), last);
}

} // namespace buildingstest
