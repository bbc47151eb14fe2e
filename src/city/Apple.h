// A decoration that blinks: its sprite shows and hides in turn every five seconds.
#pragma once

#include "platform/Component.h"

class Apple : public eng::Component {
public:
    // Next switch, in whole seconds since the scene loaded; the first runs at once.
    int time = 0;

    static constexpr int kPeriodSeconds = 5;

protected:
    void update() override;
};
