// What the kinds that drive production machines share: the hired manager's figure placed
// beside the building, and the coin entry of the level row they hand their machines.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <cstddef>

namespace eng {
class Scene;
}

class MachineOwner {
public:
    // The figure now shown is destroyed; a hired manager's figure (a record id of 0 or more)
    // stands at the world position of place, unrotated and with no parent.
    static void placeManager(eng::Scene& scene, const BuildingBean& bean, eng::Ref<eng::GameObject>& figure,
                             const eng::GameObject* place);
    // The amount of output entry index of the current level row; 0 when the row lacks it.
    static int outputOfLevel(const BuildingBean& bean, std::size_t index);
    // The level's coin entry plus the rounded income tech: the record's income figure.
    static int incomeFigure(const BuildingBean& bean, std::size_t coinEntry, int techRow);
};
