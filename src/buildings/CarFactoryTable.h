// The car factory's tables as the town gives them: thirty levels whose rows run one car line
// up to level 7 and one more every eight levels after (four from level 24), each car paying
// coin every 5 s; prices in coin, electricity, residents, wood boards, stone and bolts.
#pragma once

#include "economy/BuildingBean.h"

#include <vector>

class CarFactoryTable {
public:
    static constexpr int kMaxLevel = 30;
    static constexpr int kMaxLines = 4;
    // Seconds each car of the factory stays on the road.
    static constexpr int kCarLifetime = 30;

    // The price of the step from level k to k + 1.
    static BuildingBean::BUpgrade price(int k);
    // Row L: the cycle of a car, the lines, and car 1 with its coin per payout; row 0 (the
    // unbuilt site) runs no line.
    static BuildingBean::BUnlock row(int L);
    // Construction seconds from each level.
    static std::vector<int> listTime();
    // Both tables into the record.
    static void fill(BuildingBean& bean);
};
