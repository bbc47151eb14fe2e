// A line drawn between two points that may move, such as a kite's string.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

class LineMover : public eng::Component {
public:
    // The two ends (their transforms).
    eng::Ref<eng::GameObject> pos1;
    eng::Ref<eng::GameObject> pos2;
    eng::Ref<eng::LineRenderer> line;
    // The points in local coordinates (else world).
    bool isLocal = true;
    // The sprite at pos2, taken when it starts: the line takes its sorting order.
    eng::Ref<eng::SpriteRenderer> sp2;

protected:
    void start() override;
    void update() override;
};
