// The stall beside a machine's start point: its boards go up one by one as it works, and it
// closes for a moment when a vehicle leaves.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class CarMarket : public eng::Component {
public:
    eng::Ref<eng::GameObject> spriteBoard1;
    eng::Ref<eng::GameObject> spriteBoard2;
    eng::Ref<eng::GameObject> spriteBoard3;
    int count = 0;

    static constexpr float kClosedSeconds = 2.0f;

    // A step of the stall's animation: boards 1, 2 and 3 go up at steps 0, 2 and 4.
    void onStep();
    // Boards down and the stall closed, open again 2 s later.
    void onReset();
    eng::Routine runReopen();
};
