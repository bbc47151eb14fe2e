// The HUD's building-list button. The scene binds its press to the list's onShow; its own
// handler is kept for the scene data and does nothing.
#pragma once

#include "platform/Component.h"

class BtnBuilding : public eng::Component {
public:
    void onShowDialog() {}
};
