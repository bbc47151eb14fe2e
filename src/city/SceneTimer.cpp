/*
 * Keeps due times on the scene clock for periodic work and rounds doubles to int for callers.
 */
#include "city/SceneTimer.h"

#include "platform/Time.h"

#include <climits>
#include <cmath>

bool SceneTimer::due(int& nextDue, int period)
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < nextDue) return false;
    // With period 60, a check at 61.7 s sets the next to 121.
    nextDue = static_cast<int>(std::floor(now)) + period;
    return true;
}

bool SceneTimer::due(float& nextDue, float period)
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < nextDue) return false;
    nextDue = static_cast<float>(std::floor(now)) + period;
    return true;
}

int SceneTimer::roundHalfEven(double value)
{
    if (std::isnan(value)) return 0;
    // The default rounding mode rounds halves to the even neighbour.
    const double r = std::nearbyint(value);
    // Clamped before the cast, since converting an out-of-range double to int is undefined
    // behaviour.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}
