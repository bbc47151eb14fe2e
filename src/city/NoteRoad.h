// One node of a road crossing: where a vehicle that reaches it drives next, along its own
// crossing or over to the neighbouring one.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Point4;

class NoteRoad : public eng::Component {
public:
    eng::Ref<Point4> point4;
    // The next node of the same crossing, and a node of the neighbouring crossing; set when the
    // node starts, empty where the crossing has no such node or neighbour.
    eng::Ref<eng::GameObject> link1;
    eng::Ref<eng::GameObject> link2;
    bool showDebug = false;

    // The node a vehicle drives to from here: the neighbour two times in three, else the next
    // node of this crossing; the other link when the chosen one is empty, none when both are.
    eng::GameObject* getNextLink();
    // Sets both links from the crossing by this node's name ("A" to "D").
    void setLinks();

protected:
    void start() override;
};
