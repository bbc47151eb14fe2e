// The player's car in the race: a trigger that freezes any falling block it touches.
#pragma once

#include "platform/Component.h"

namespace eng {
class Collider2D;
}

class CarInRaceCarGame : public eng::Component {
public:
    static constexpr const char* kBlockTag = "CarBlock";

    // Set by the lane buttons (a tilt for a turn); nothing reads them yet.
    int rorate = 0;
    bool actionRorate = false;

    void onContact(eng::Collider2D& other);

protected:
    void awake() override;
};
