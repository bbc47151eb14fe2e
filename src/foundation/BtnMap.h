// The HUD button that opens the map dialog.
#pragma once

#include "platform/Component.h"

class BtnMap : public eng::Component {
public:
    void onClick();
};
