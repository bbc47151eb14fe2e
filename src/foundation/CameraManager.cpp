#include "foundation/CameraManager.h"

void CameraManager::start()
{
    if (cameraTarget) targetPan = cameraTarget;
}
