#include "foundation/CameraManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

CameraManager::View CameraManager::firstView(bool wide)
{
    // The sites stand on a grid with roads between them and every other column half a block
    // up, so the HUD's pieces cannot all fall on roads: each view is placed so that no site
    // that shows has most of its part under the HUD or its middle under a piece. Tall: zoomed
    // out far enough that the town's top row stands below the strip, the hall low in the
    // middle. Wide: nearer, the hall up and left, the strip over the upper half of a row of
    // sites and the mission panel between the sites' middles.
    if (wide) return {{3.3f, -1.0f}, 3.95f};
    return {{0.3f, 3.45f}, 8.45f};
}

void CameraManager::start()
{
    auto* controller = getComponent<eng::CameraController2D>();
    if (!controller) controller = scene().findObjectOfType<eng::CameraController2D>();
    if (!controller) return;
    const std::vector<eng::Transform*> targets = controller->targets();
    if (!targets.empty()) targetPan = targets.front()->gameObject();
}
