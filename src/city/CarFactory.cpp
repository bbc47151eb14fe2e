/*
 * Runs the factory building from its BuildingBean record: on start it clamps the level, then shows
 * the car lines, decorations and manager figure that go with it. Two events named after the
 * building's id repeat the matching setup when the level or the manager changes. The update turns
 * a press and a release over the collider into a tap, which centres the building and opens the
 * upgrade dialog.
 */
#include "city/CarFactory.h"

#include "city/CarMachine.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/MachineOwner.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"

#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Scene.h"

std::vector<CarMachine*> CarFactory::lines() const
{
    return {carMachine1.get(), carMachine2.get(), carMachine3.get(), carMachine4.get()};
}

bool CarFactory::hasManager() const { return buildingBean && buildingBean->managerID != BuildingBean::kNoManager; }

void CarFactory::awake()
{
    if (!buildingBean) buildingBean = getComponent<BuildingBean>();
    if (buildingBean) buildingBean->ensureLoaded();
}

void CarFactory::onEnable()
{
    if (!buildingBean || buildingBean->idBuilding.empty()) return;
    upgradeEvent_ = EventNames::buildingUpgraded(buildingBean->idBuilding);
    changeManagerEvent_ = EventNames::buildingChangeManager(buildingBean->idBuilding);
    EventManager::StartListening(upgradeEvent_, this, &CarFactory::CarFactoryUpgrade);
    EventManager::StartListening(changeManagerEvent_, this, &CarFactory::CarFactoryChangeManager);
}

void CarFactory::onDisable()
{
    // An empty name means onEnable subscribed to nothing. The stored names are used, not built
    // again, so that each stop matches its start even if the record's id has changed since.
    if (upgradeEvent_.empty()) return;
    EventManager::StopListening(upgradeEvent_, this, &CarFactory::CarFactoryUpgrade);
    EventManager::StopListening(changeManagerEvent_, this, &CarFactory::CarFactoryChangeManager);
}

void CarFactory::start()
{
    if (buildingBean) buildingBean->clampLevelToTable();
    setupLines();
    setupDecorations();
    setupManager();
}

void CarFactory::update()
{
    // Presses and releases first: the pointer test is only worth it in a frame that has one.
    if (!eng::Input::pointerEvent()) return;
    const auto* collider = getComponent<eng::Collider2D>();
    if (!collider) return;
    const bool over = collider->isPointerOver();
    for (int button = 0; button < static_cast<int>(pressedOver_.size()); ++button) {
        bool& pressed = pressedOver_[static_cast<std::size_t>(button)];
        // Read before the release, so a press and release within one frame still make a tap. Each
        // press overwrites the flag: one that begins outside and ends over the factory is no tap.
        if (eng::Input::getMouseButtonDown(button)) pressed = over;
        if (!eng::Input::getMouseButtonUp(button)) continue;
        const bool tapped = pressed && over;
        pressed = false;
        if (tapped) OnClick(button);
    }
}

void CarFactory::setupLines()
{
    const BuildingBean::BUnlock* row = buildingBean ? buildingBean->currentRow() : nullptr;
    const int m = row ? row->machines : 0;
    const std::vector<CarMachine*> all = lines();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        CarMachine* line = all[static_cast<std::size_t>(i)];
        if (!line || m < i + 1) continue;
        line->gameObject()->setActive(true);
        line->isAuto = hasManager();
    }
}

void CarFactory::setupDecorations()
{
    const int level = buildingBean ? buildingBean->level : BuildingBean::kLevelLocked;
    // Level 4 shows entries 0 to 2; at level 1 or below the bound is negative and the loop does
    // not run.
    for (int i = 0; i <= level - 2 && i < static_cast<int>(listUnlockByLevel.size()); ++i)
        if (eng::GameObject* part = listUnlockByLevel[static_cast<std::size_t>(i)].get()) part->setActive(true);
}

void CarFactory::setupManager()
{
    if (buildingBean) MachineOwner::placeManager(scene(), *buildingBean, manager, managerPos.get());
}

void CarFactory::CarFactoryUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    setupLines();
    setupDecorations();
    // Like every building, the factory leaves no build place or trees once it stands.
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void CarFactory::CarFactoryChangeManager(eng::GameObject*, std::string, int)
{
    setupManager();
    for (CarMachine* line : lines()) {
        if (!line || !line->gameObject()->activeSelf()) continue;
        line->isAuto = hasManager();
        // Needed for a line that was already done: isAuto is read only when the bar fills, so
        // setting it would not collect that car. On a line still filling, onClick returns at once.
        if (hasManager()) line->onClick();
    }
}

void CarFactory::OnClick(int)
{
    // Modal dialogs and the tutorial do not hold this tap back.
    PlayerManager* player = PlayerManager::instane.get();
    DialogUpgrade* dialog = player ? player->dialogUpgrade.get() : nullptr;
    if (!buildingBean || buildingBean->level < 0 || !dialog || dialog->gameObject()->activeSelf()) return;
    Funstion::centerBuildingTarget(transform());
    dialog->show(*buildingBean);
}
