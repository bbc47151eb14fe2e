// A jewel rock the mine's workers chop: four health points, then it vanishes, comes back half
// grown with a new look and grows to full size again.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <vector>

class Jewel : public eng::Component {
public:
    static constexpr int kFullHealth = 4;

    int healh = kFullHealth;
    bool isTargeted = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // Full-grown, half-grown and (unused) smallest uniform scales.
    float scale3 = 0.1f;
    float scale2 = 0.05f;
    float scale1 = 0.02f;
    // The rock looks to choose from.
    std::vector<const eng::Sprite*> list;

    int Healh() const { return healh; }
    bool IsTargeted() const { return isTargeted; }
    void setIsTargeted(bool value) { isTargeted = value; }

    // Adds heal; at the last point the rock regrows.
    void setHealth(int heal);
    // The shake of a chop.
    void animTreeLeaf();
    // 2 s, hidden with a new look; 10 to 19 s, back half grown (+1); 10 to 19 s, full (+1).
    eng::Routine regrow();

    static constexpr float kShakeScale = 0.08f;

protected:
    void start() override;

private:
    void showRandomLook();
    // The uniform scale the rock stands at between shakes.
    void setGrowth(float scale);
    float restScale_ = 0.1f;
};
