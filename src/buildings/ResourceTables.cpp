/*
 * Builds price columns row by row and supplies the row-dependent steps that several kinds add.
 */
#include "buildings/ResourceTables.h"

std::vector<int> ResourceTables::runningSum(int rows, int start, const std::function<int(int)>& step)
{
    std::vector<int> column;
    // An empty column has no back(), so a caller that reads the last row must ask for at least
    // one.
    if (rows <= 0) return column;
    column.reserve(static_cast<std::size_t>(rows));
    int value = start;
    column.push_back(value);
    for (int k = 1; k < rows; ++k) {
        value += step(k);
        column.push_back(value);
    }
    return column;
}

int ResourceTables::stoneStepFromRow10(int k)
{
    if (k < 10) return 0;
    return ((k - 1) / 15) * 2000 + 2000;
}

int ResourceTables::stoneStepFromRow14(int k)
{
    if (k < 14) return 0;
    const int j = k - 1;
    // At row 23 j is 22, so the step is 1000 + 9000 = 10000.
    return (j / 15) * 1000 + (k <= 22 ? 1000 : 9000);
}

int ResourceTables::foodStepFromRow6(int k)
{
    if (k < 6) return 0;
    const int b = fours(k);
    if (k <= 9) return 500 * b;
    if (k <= 13) return 1500 * b;
    if (k <= 22) return 1500 * b + 2000;
    return 1500 * b + 4500;
}
