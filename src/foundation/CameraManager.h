// Publishes the object the 2D camera follows, so any code can pan the view by moving it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class CameraManager : public eng::Component {
public:
    // The camera's pan target; the camera's own smoothing turns a move into a pan.
    inline static eng::Ref<eng::GameObject> targetPan;

protected:
    // Takes the first follow target of the scene's 2D camera.
    void start() override;
};
