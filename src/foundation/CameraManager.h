// Publishes the object the 2D camera follows, so any code can pan the view by moving it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CameraManager : public eng::Component {
public:
    // The camera's pan target; the camera's own smoothing turns a move into a pan.
    inline static eng::Ref<eng::GameObject> targetPan;

    // Where the camera looks when the town opens, and how far it sees (its orthographic size).
    struct View {
        eng::Vec2 centre;
        float size = 6.0f;
    };
    // The first view of a tall or a wide screen: the town's sites fall between the HUD's
    // pieces (the counters' strip along the top, the buttons down the sides, the mission panel
    // at the bottom), none under them.
    static View firstView(bool wide);

protected:
    // Takes the first follow target of the scene's 2D camera.
    void start() override;
};
