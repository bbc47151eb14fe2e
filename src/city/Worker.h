// A worker of the lumber camp or the mine: walks to the tree or jewel rock it was given and
// chops it every 2 s until it is down to its last point, then waits for a new target.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <limits>

class Worker : public eng::Component {
    // Game time from which the update looks at the work again: never later than the work
    // check is due, so that between checks it only compares a time. First, beside the
    // engine's flags of the component, as the update reads nothing else.
    double nextCheck_ = std::numeric_limits<double>::lowest();
    // The work second nextCheck_ was planned for: a time set from outside plans again.
    int checkFor_ = 0;

public:
    // Next work check, in whole seconds since the scene loaded.
    int time = 0;
    // The tree or jewel rock it works on; none while idle.
    eng::Ref<eng::GameObject> target;
    // World units a second.
    float speed = 0.9f;
    // Arrived at the target.
    bool isMoveDone = false;
    // The arrival test runs (cleared on arrival).
    bool canMove = true;
    eng::Ref<eng::GameObject> axe;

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
    // The work check itself, due at the seconds since load `now`.
    void checkWork(float now);
    void chop();
    // One work check on a tree or a jewel rock: a chop while it has more than one point left.
    template <class Target> void work(Target* chopped);
    // Lets go of the target, releasing its claim when it still exists.
    void dropTarget();

    // What a walking step reads: the target's place, the worker's own local place, its
    // parent's placement and the step's length.
    struct StepInputs {
        eng::Vec3 to{};
        eng::Vec3 local{};
        eng::Transform::Affine parent{};
        float step = 0.0f;
    };
    // Compared as bytes: nothing but floats, no padding.
    static_assert(sizeof(StepInputs) == 14 * sizeof(float));
    // The inputs of the last step that moved nothing (a worker standing at its target): the
    // same inputs, bit for bit, with the same arrival test to run, would move nothing again.
    StepInputs still_;
    bool stillKnown_ = false;
    bool stillCanMove_ = false;
};
