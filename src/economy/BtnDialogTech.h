// The tech screen's HUD button: opens the screen, and marks it while any tech is affordable.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Tweens.h"

class BtnDialogTech : public eng::Component {
public:
    // Seconds between two scans of the tech prices.
    static constexpr int kCheckSeconds = 2;

    // Without a mark the button does nothing per frame.
    eng::Ref<eng::GameObject> iconNotification;
    // The mark's pulse: played while shown, paused otherwise.
    eng::TweenPtr tween;
    int time = 0;

    void onClick();
    // Whether some tech's next level costs no more than the coin held (hall level aside).
    static bool anyAffordable();

protected:
    void update() override;
};
