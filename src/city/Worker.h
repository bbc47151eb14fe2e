// A worker of the lumber camp or the mine: walks to the tree or jewel rock it was given and
// chops it every 2 s until it is down to its last point, then waits for a new target.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Worker : public eng::Component {
public:
    // The tree or jewel rock it works on; none while idle.
    eng::Ref<eng::GameObject> target;
    // World units a second.
    float speed = 0.9f;
    // Arrived at the target.
    bool isMoveDone = false;
    // The arrival test runs (cleared on arrival).
    bool canMove = true;
    eng::Ref<eng::GameObject> axe;
    // Next work check, in whole seconds since the scene loaded.
    int time = 0;

    // Where the axe rests between chops, in the worker's own units.
    static constexpr eng::Vec3 kAxeRest{1.0f, 1.0f, 0.0f};
    static constexpr float kArrivalDistance = 0.15f;
    static constexpr int kWorkPeriod = 2;

    // Takes t as its target and claims it; ignored for none or while it has a target.
    void setTarget(eng::GameObject* t);
    // Whether it has a target that is still in the scene.
    bool hasTarget() const;

protected:
    void update() override;
    void fixedUpdate() override;

private:
    void chop();
    // One work check on a tree or a jewel rock: a chop while it has more than one point left.
    template <class Target> void work(Target* chopped);
    // Lets go of the target, releasing its claim when it still exists.
    void dropTarget();
};
