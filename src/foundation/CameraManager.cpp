#include "foundation/CameraManager.h"

#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void CameraManager::start()
{
    auto* controller = getComponent<eng::CameraController2D>();
    if (!controller) controller = scene().findObjectOfType<eng::CameraController2D>();
    if (!controller) return;
    const std::vector<eng::Transform*> targets = controller->targets();
    if (!targets.empty()) targetPan = targets.front()->gameObject();
}
