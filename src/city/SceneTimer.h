// The periodic-check idiom of the city's ambient components: when the seconds since the scene
// loaded reach the next due time, the next due time becomes the whole seconds plus the period
// and the work runs once, with no catch-up.
#pragma once

class SceneTimer {
public:
    // Whether the work is due now; moves nextDue on when it is.
    static bool due(int& nextDue, int period);
    static bool due(float& nextDue, float period);
    // Rounds to the nearest integer, halves to even, within the range of int.
    static int roundHalfEven(double value);
};
