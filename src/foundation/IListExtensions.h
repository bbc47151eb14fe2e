// In-place shuffle of any list, drawing from the game's random source.
#pragma once

#include "platform/Random.h"

#include <utility>

class IListExtensions {
public:
    // Each position takes a uniform pick from itself and the items after it.
    template <class List>
    static void Shuffle(List& ts)
    {
        const int n = static_cast<int>(ts.size());
        for (int i = 0; i < n - 1; ++i) {
            const int j = eng::Random::range(i, n);
            using std::swap;
            swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
        }
    }
};
