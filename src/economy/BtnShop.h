// The shop's HUD button: opens the shop, and shows its mark while the free spin is free.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class BtnShop : public eng::Component {
public:
    // Without a mark the button does nothing per frame.
    eng::Ref<eng::GameObject> iconNotification;
    // Next due time of the mark's check.
    int time = 0;

    // Seconds between two reads of the saved free-spin time.
    static constexpr int kCheckSeconds = 5;

    void onClick();

protected:
    void update() override;
};
