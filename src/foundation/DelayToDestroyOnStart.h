// Destroys its object a set number of game seconds after it starts (or is enabled late).
#pragma once

#include "platform/Component.h"

class DelayToDestroyOnStart : public eng::Component {
public:
    float time = 3.0f;

protected:
    void start() override;
};
