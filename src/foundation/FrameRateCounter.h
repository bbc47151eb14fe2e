// Measures the frames per second every `frequency` seconds and draws them on the debug overlay.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>

class FrameRateCounter : public eng::Component {
public:
    int FramesPerSec = 0;
    float frequency = 1.0f;
    std::string fps;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine measure();
    int painter_ = 0;
    eng::RoutineId measuring_ = 0;
};
