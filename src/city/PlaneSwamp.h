// Sends a plane across the sky now and then: once a minute, with one chance in hall level + 3.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

class PlaneSky;

class PlaneSwamp : public eng::Component {
public:
    eng::Template planePrelab;
    // Next check, in whole seconds since the scene loaded; the first check runs at once.
    int time = 0;

    static constexpr int kPeriodSeconds = 60;
    static constexpr float kFlightSeconds = 40.0f;
    static constexpr float kStartY = 16.0f;
    static constexpr float kEndY = -16.0f;
    static constexpr float kFlightDx = -54.0f;
    // Start x: [kStartXMin, kStartXMax).
    static constexpr int kStartXMin = 16;
    static constexpr int kStartXMax = 27;

    // One check: draws the chance and, on a hit, sends a plane; returns it, or none.
    PlaneSky* check();

protected:
    void update() override;
};
