// A part of a machine that hops between its places every 2 s while the machine works.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleEmitter.h"
#include "platform/Ref.h"

#include <vector>

class MachineMove : public eng::Component {
public:
    // Local positions the part hops to.
    std::vector<eng::Vec3> list;
    eng::Ref<eng::ParticleEmitter> effect;
    // Next hop, in whole seconds since the scene loaded.
    int time = 0;

    static constexpr float kHopSeconds = 0.3f;
    static constexpr int kHopPeriod = 2;

    bool CanMove() const { return canMove; }
    void setCanMove(bool value) { canMove = value; }

protected:
    void update() override;

private:
    bool canMove = false;
};
