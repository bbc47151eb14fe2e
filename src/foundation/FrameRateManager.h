// Holds the frame rate: at each end of frame it sleeps, then spins, until the frame's slot ends.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class FrameRateManager : public eng::Component {
public:
    // Cap handed to the engine, high enough that the engine itself never caps.
    int MaxRate = 9999;
    float TargetFrameRate = 60.0f;
    // Real seconds since start-up at which the current frame should end. Kept in double: a
    // float of seconds loses the sub-millisecond steps after a few hours of play.
    double currentFrameTime = 0.0;

    eng::Routine WaitForNextFrame();

protected:
    void awake() override;

private:
    // Busy-waits until the real time reaches `until`.
    static void spinUntil(double until);
};
