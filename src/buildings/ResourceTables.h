// The running price columns several producing kinds share: sums that grow row by row from a
// start by a step that depends on the row, and the row groups those steps are counted in.
#pragma once

#include <functional>
#include <vector>

class ResourceTables {
public:
    // The group of row k counted in fives (1 in rows 1-5, 2 in rows 6-10, ...) and in fours
    // (1 in rows 1-4, 2 in rows 5-8, ...); rows from 1.
    static int fives(int k) { return (k - 1) / 5 + 1; }
    static int fours(int k) { return (k - 1) / 4 + 1; }

    // Row k of a column is start plus the steps of rows 1 .. k; row 0 holds start.
    static std::vector<int> runningSum(int rows, int start, const std::function<int(int k)>& step);

    // Stone of the bolt factory and the saw mill: nothing before row 10, then (j / 15) x 2000
    // + 2000 a row (j = k - 1).
    static int stoneStepFromRow10(int k);
    // Stone of the farm, the oil pump and the lumber camp: nothing before row 14, then
    // (j / 15) x 1000 + 1000 a row up to row 22 and (j / 15) x 1000 + 9000 from row 23.
    static int stoneStepFromRow14(int k);
    // Food of the oil pump and the lumber camp: nothing before row 6, then 500b in rows 6-9,
    // 1500b in rows 10-13, 1500b + 2000 in rows 14-22 and 1500b + 4500 from row 23 (b the
    // group of four).
    static int foodStepFromRow6(int k);
};
