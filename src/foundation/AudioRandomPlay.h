// Now and then plays one sound at its own object: a draw every stepTime seconds, one chance
// in `random` each.
#pragma once

#include "platform/Component.h"

#include <string>

class AudioRandomPlay : public eng::Component {
public:
    int stepTime = 5;
    std::string audioName;
    int random = 5;
    // Next due time, in whole seconds since the scene loaded.
    int time = 0;

protected:
    void update() override;
};
