// Sends a reward balloon across the sky every minute, the first 80 s after the scene loads.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

class baloon;

class BaloonSwamp : public eng::Component {
public:
    // The balloon template.
    eng::Template planePrelab;
    // Next spawn, in whole seconds since the scene loaded.
    int time = 80;

    static constexpr int kPeriodSeconds = 60;
    static constexpr float kFlightSeconds = 80.0f;
    static constexpr eng::Vec3 kStart{12.0f, 6.0f, 0.0f};
    static constexpr eng::Vec3 kEnd{-4.24f, -10.61f, 0.0f};

    // Sends one balloon now; returns it, or none without a template.
    baloon* spawn();

protected:
    void update() override;
};
