// A road crossing: its four nodes and the crossings next to it, as the scene lays them out.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Point4 : public eng::Component {
public:
    // The crossing's nodes, named "A" to "D" in the scene.
    eng::Ref<eng::GameObject> noteA;
    eng::Ref<eng::GameObject> noteB;
    eng::Ref<eng::GameObject> noteC;
    eng::Ref<eng::GameObject> noteD;
    // The neighbouring crossings; any may be empty at the edge of the network.
    eng::Ref<Point4> connectA;
    eng::Ref<Point4> connectB;
    eng::Ref<Point4> connectC;
    eng::Ref<Point4> connectD;
};
