// A tree the lumber camp's workers chop: four health points, its look by health, and regrowth
// from a stump back to a full tree.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class Tree : public eng::Component {
public:
    static constexpr int kFullHealth = 4;

    int healh = kFullHealth;
    // The stump and the standing trunk.
    const eng::Sprite* wood1 = nullptr;
    const eng::Sprite* wood2 = nullptr;
    // The crown, hidden while the tree is cut down to its trunk or stump.
    eng::Ref<eng::GameObject> treeLeaf;
    // The trunk renderer.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool isTargeted = false;

    int Healh() const { return healh; }
    bool IsTargeted() const { return isTargeted; }
    void setIsTargeted(bool value) { isTargeted = value; }

    // Adds heal (negative for a chop, 0 to apply the scene's health) and shows what is left; at
    // the last point the tree regrows on its own.
    void setHealth(int heal);
    // The shake of a chop.
    void animTreeLeaf();
    // Three times: a wait of 10 to 19 whole seconds, then one health point back.
    eng::Routine regrow();

    // The scale the shake swings to.
    static constexpr float kShakeScale = 0.2f;

protected:
    void awake() override;
    void start() override;

private:
    // The scale the tree stands at between shakes.
    eng::Vec3 restScale_{1.0f, 1.0f, 1.0f};
};
