// A balloon drifting across the sky with one resource amount that grows with the hall level;
// a tap opens the claim dialog for it.
#pragma once

#include "economy/GameItem.h"
#include "foundation/MouseClickCheck.h"

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class baloon : public eng::Component {
public:
    GameItem currentItem = GameItem::coin;
    float currentValue = 0.0f;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    MouseClickCheck clickCheck;

    // Seconds a balloon stays after the tap that opened its claim.
    static constexpr float kStaySeconds = 10.0f;

    // The reward item at the current hall level and stocks (draws at random from hall level 4).
    static GameItem pickItem();
    // The amount of the item at hall level h.
    static float rewardValue(GameItem item, int hallLevel);

    // The tap: opens the claim dialog when nothing stands in the way; one claim per balloon.
    void OnClick();
    // Whether a tap now could open the claim (the tutorial step, the modal flag or hold, the
    // upgrade dialog).
    static bool canOpenClaim();
    bool isClaimed() const { return claimed_; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    eng::Routine destroyAfter(float seconds);
    bool claimed_ = false;
};
