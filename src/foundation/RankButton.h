// The HUD button that opens the rank list.
#pragma once

#include "platform/Component.h"

class RankButton : public eng::Component {
public:
    void onClick();
};
