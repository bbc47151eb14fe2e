// Debug marker of the touched point: a toast with its world position and an effect there.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

class TouchEffects : public eng::Component {
public:
    eng::Template touchGO;
    // Next due time in seconds since the scene loaded.
    float time = 0.0f;

    void TouchSwamp(eng::Vec2 pos);

protected:
    void update() override;
};
