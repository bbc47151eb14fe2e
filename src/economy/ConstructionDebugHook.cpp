#include "economy/ConstructionDebugHook.h"

#include "economy/BuildingUnlockControl.h"

#include "platform/Input.h"
#include "platform/Log.h"

bool ConstructionDebugHook::startSelected()
{
    BuildingBean* bean = selected.get();
    if (!bean || bean->level < 0 || bean->isHighestLevel() || bean->isConstructionRunning()) return false;
    auto* control = bean->getComponent<BuildingUnlockControl>();
    if (!control) return false;
    control->startBuilding();
    eng::Log::info("Debug: construction of " + bean->idBuilding + " started");
    return bean->isConstructionRunning();
}

void ConstructionDebugHook::update()
{
    if (eng::Input::getKeyDown(eng::KeyCode::Return)) startSelected();
}
