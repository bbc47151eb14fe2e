// A slider that fills when it starts: its value moves to 20 over a few seconds.
#pragma once

#include "platform/Component.h"

class SliderAuto : public eng::Component {
public:
    // Seconds of the fill.
    int duration = 0;

    static constexpr float kFullValue = 20.0f;

protected:
    void start() override;
};
