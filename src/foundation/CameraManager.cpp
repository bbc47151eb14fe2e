#include "foundation/CameraManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

CameraManager::View CameraManager::firstView(bool wide)
{
    // Tall: the hall in the middle, a little nearer than the roads' grid would put a site
    // under the strip with its second row. Wide: half a block to the right, so the columns of
    // sites stand between the side buttons and the rows between the strip and the missions.
    if (wide) return {{1.5f, 0.0f}, 5.9f};
    return {{0.0f, 0.0f}, 5.3f};
}

void CameraManager::start()
{
    auto* controller = getComponent<eng::CameraController2D>();
    if (!controller) controller = scene().findObjectOfType<eng::CameraController2D>();
    if (!controller) return;
    const std::vector<eng::Transform*> targets = controller->targets();
    if (!targets.empty()) targetPan = targets.front()->gameObject();
}
