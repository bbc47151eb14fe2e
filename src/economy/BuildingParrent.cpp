/*
 * Carries a building from wake to tap. Waking loads the saved level before the kind's own wake
 * work, and enabling subscribes to the two events named after the building's id. Each frame with
 * pointer input feeds the click check, whose event reaches OnClick(); tapBlock() then decides
 * whether the tap goes on to a dialog. Screens are reached through the EconomyLinks hooks, and a
 * hook that isn't set is skipped.
 */
#include "economy/BuildingParrent.h"

#include "economy/EconomyLinks.h"
#include "economy/OfflineManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"

#include "platform/Collider2D.h"
#include "platform/Input.h"

BuildingParrent::TapBlock BuildingParrent::tapBlock() const
{
    if (!Tutorial::allowsBuilding(*gameObject())) return TapBlock::Tutorial;
    if (SettingLoad::isModalShowing()) return TapBlock::ModalDialog;
    // This test also covers a missing record, so the construction test below and OnClick() can use
    // the record without checking it again.
    if (!buildingBean || buildingBean->level < 0) return TapBlock::Locked;
    if (OfflineManager::dialogOfflineShowing) return TapBlock::OfflineDialog;
    if (EconomyLinks::isUpgradeDialogShown && EconomyLinks::isUpgradeDialogShown()) return TapBlock::UpgradeDialog;
    if (EconomyLinks::isBuildingListShown && EconomyLinks::isBuildingListShown()) return TapBlock::BuildingList;
    if (buildingBean->isConstructionRunning()) return TapBlock::Constructing;
    return TapBlock::None;
}

void BuildingParrent::OnClick(int)
{
    if (tapBlock() != TapBlock::None) return;
    if (EconomyLinks::showLocation) EconomyLinks::showLocation(gameObject());
    Funstion::centerBuildingTarget(transform());
    BuildingBean& bean = *buildingBean;
    // An unbuilt SuperMarket at level 0 still goes to the upgrade dialog; its own screen opens
    // once it is built.
    if (bean.idBuilding == "SuperMarket" && bean.level != 0) {
        if (EconomyLinks::openSuperMarket) EconomyLinks::openSuperMarket(bean);
    } else if (EconomyLinks::openUpgradeDialog) {
        EconomyLinks::openUpgradeDialog(bean);
    }
}

void BuildingParrent::BuildingUpgrade(eng::GameObject*, std::string, int) {}

void BuildingParrent::ChangeManager(eng::GameObject*, std::string, int) {}

void BuildingParrent::initTables()
{
    initList();
    // The clamp needs the rows initList() has just filled; run before them, it would leave the
    // level as it is.
    if (buildingBean) buildingBean->clampLevelToTable();
}

void BuildingParrent::setShownWhenBuilt(eng::GameObject* object)
{
    if (object) object->setActive(level() > 0);
}

void BuildingParrent::checkMask() { setShownWhenBuilt(mask.get()); }

void BuildingParrent::checkOtherObjectUnlock() { setShownWhenBuilt(otherObjectUnlock.get()); }

void BuildingParrent::checkPeople()
{
    const bool built = level() > 0;
    for (const eng::Ref<eng::GameObject>& figure : listPeople) {
        eng::GameObject* go = figure.get();
        if (!go) continue;
        go->setActive(built);
        // The walk starts after the figure is made active, and only for a built building.
        if (built && EconomyLinks::playFigureWalk) EconomyLinks::playFigureWalk(go);
    }
}

void BuildingParrent::awake()
{
    if (!buildingBean) buildingBean = getComponent<BuildingBean>();
    if (buildingBean) buildingBean->ensureLoaded();
    // The call is virtual, so a tap reaches the kind's override, if it has one.
    clickCheck.clickEvent = [this](int button) { OnClick(button); };
    // Runs last so that the kind's wake work finds the record linked and its saved level loaded.
    AddonAwake();
}

void BuildingParrent::onEnable()
{
    if (!buildingBean || buildingBean->idBuilding.empty()) return;
    // The names are stored so that onDisable() unsubscribes with the same strings, even if the id
    // has changed since.
    upgradeEvent_ = EventNames::buildingUpgraded(buildingBean->idBuilding);
    changeManagerEvent_ = EventNames::buildingChangeManager(buildingBean->idBuilding);
    // A call through a pointer to a virtual method picks the override, so kinds that override the
    // handlers need no subscription of their own.
    EventManager::StartListening(upgradeEvent_, this, &BuildingParrent::BuildingUpgrade);
    EventManager::StartListening(changeManagerEvent_, this, &BuildingParrent::ChangeManager);
}

void BuildingParrent::onDisable()
{
    // Empty names mean onEnable() never subscribed, because the record or its id was missing.
    if (upgradeEvent_.empty()) return;
    EventManager::StopListening(upgradeEvent_, this, &BuildingParrent::BuildingUpgrade);
    EventManager::StopListening(changeManagerEvent_, this, &BuildingParrent::ChangeManager);
}

void BuildingParrent::update()
{
    // The collider is looked up only in a frame with a press or a release to feed.
    if (!eng::Input::pointerEvent()) return;
    if (auto* collider = getComponent<eng::Collider2D>()) clickCheck.pollPointer(*collider);
}
