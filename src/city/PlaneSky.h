// A plane crossing the sky: every tap on it pays a small random resource reward at once and
// holds building taps and the back key for a moment.
#pragma once

#include "economy/GameItem.h"
#include "foundation/MouseClickCheck.h"

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class PlaneSky : public eng::Component {
public:
    struct Reward {
        GameItem item = GameItem::coin;
        int amount = 0;
    };

    eng::Ref<eng::Animator> anim;
    MouseClickCheck clickCheck;

    static constexpr const char* kTouchState = "planetouch";
    // Seconds of game time a tap holds the taps and the back key that a dialog would hold.
    static constexpr float kHoldSeconds = 3.0f;
    // Draws of the reward table: [0, kRewardDraws).
    static constexpr int kRewardDraws = 20;

    // The reward of draw r at hall level h: food and wood 3h, wood boards h, coin 10h.
    static Reward rewardFor(int r, int hallLevel);

    // A tap: pays one reward, plays the touch state and holds for kHoldSeconds from now.
    void OnClick(int button);
    // The end of the flight: the plane goes, and its hold with it.
    void endFlight();
    bool isHolding() const { return holding_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    eng::Routine releaseHoldAfter(float seconds);
    void releaseHold();
    bool holding_ = false;
};
