// A sprite that shows only a moment after the scene starts.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class SpriteRenderEnableStart : public eng::Component {
public:
    // Seconds of game time before the sprite shows.
    int delayToEnable = 1;

    eng::Routine showLater(int seconds);

protected:
    void start() override;
};
