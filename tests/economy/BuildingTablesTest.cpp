// The shared rules every building kind builds its level tables by: rounding, cycle times in
// single precision, machine counts and the income bonus.
#include "economy/BuildingTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

TEST(BuildingTablesRules, RoundsHalvesToEven)
{
    const std::vector<std::pair<double, double>> cases = {{2.5, 2.0},   {3.5, 4.0},  {-2.5, -2.0},
                                                          {-3.5, -4.0}, {0.5, 0.0},  {1.5, 2.0},
                                                          {2.49, 2.0},  {2.51, 3.0}, {7.0, 7.0}};
    for (auto [in, out] : cases) EXPECT_EQ(BuildingTables::roundHalfEven(in), out) << in;
    EXPECT_EQ(BuildingTables::incomeBonus(2.5f), 2);
    EXPECT_EQ(BuildingTables::incomeBonus(3.5f), 4);
    EXPECT_EQ(BuildingTables::incomeBonus(0.4f), 0);
}

TEST(BuildingTablesRules, CycleTimesStepInSinglePrecision)
{
    const std::vector<float> t = BuildingTables::cycleTimes(14.0f, 0.1f, 52);
    ASSERT_EQ(t.size(), 52u);
    // Each row is the float nearest its hundredths, never an accumulated drift.
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i], static_cast<float>(1400 - 10 * static_cast<int>(i)) / 100.0f) << "row " << i + 1;
    EXPECT_EQ(t[1], 13.9f);
    EXPECT_NE(static_cast<double>(t[1]), 13.9);
    EXPECT_EQ(t[49], 9.1f);
    EXPECT_EQ(t[50], 9.0f);
    EXPECT_TRUE(BuildingTables::cycleTimes(14.0f, 0.1f, 0).empty());
    EXPECT_EQ(BuildingTables::machinesAt(7, 8), 1);
    EXPECT_EQ(BuildingTables::machinesAt(8, 8), 2);
    EXPECT_EQ(BuildingTables::machinesAt(50, 8), 7);
}
