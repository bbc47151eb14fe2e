// The HUD pause button: it opens the settings dialog.
#pragma once

#include "platform/Component.h"

class ButtonPause : public eng::Component {
public:
    void onClick();
};
