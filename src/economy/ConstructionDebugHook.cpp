/*
 * Wraps the upgrade dialog's opener while enabled, so that opening a building also records it in
 * the shared selection, which the Return key then acts on.
 */
#include "economy/ConstructionDebugHook.h"

#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyLinks.h"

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
    // startBuilding returns nothing and can decline, for instance without a time for the level, so
    // the bean is asked whether a construction really runs.
    return bean->isConstructionRunning();
}

void ConstructionDebugHook::onEnable()
{
    previousOpen_ = EconomyLinks::openUpgradeDialog;
    EconomyLinks::openUpgradeDialog = [previous = previousOpen_](BuildingBean& bean) {
        select(bean);
        if (previous) previous(bean);
    };
}

void ConstructionDebugHook::onDisable()
{
    EconomyLinks::openUpgradeDialog = previousOpen_;
    previousOpen_ = nullptr;
}

void ConstructionDebugHook::update()
{
    if (eng::Input::getKeyDown(eng::KeyCode::Return)) startSelected();
}
