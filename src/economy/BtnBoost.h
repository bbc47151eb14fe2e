// The income booster button; here only the multiplier others apply.
#pragma once

class BtnBoost {
public:
    // The income multiplier: 2 while the booster runs, else 1.
    inline static int boostActive = 1;
};
