// A random source that hands out scripted integers, then lower bounds once the script is used up.
#pragma once

#include "platform/Random.h"

#include <deque>

namespace side_test {

class ScriptedRandom : public eng::RandomSource {
public:
    std::deque<int> draws;

    int rangeInt(int lo, int hi) override
    {
        if (draws.empty()) return lo;
        const int v = draws.front();
        draws.pop_front();
        return v < lo ? lo : (v >= hi ? hi - 1 : v);
    }
    float rangeFloat(float lo, float) override { return lo; }
};

} // namespace side_test
